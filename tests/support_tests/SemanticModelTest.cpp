/*
 * Feeds SemanticModel three small JSON records one after another and checks how its problems and
 * targets change as references find, or fail to find, their objects.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "kvx/api/IObject.h"
#include "support/SemanticModel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands for a callout whose record holds the given objects.
struct Record : KVX::IObject {
    explicit Record(std::string objectsText) : objects(std::move(objectsText)) {}

    KVX::UTF8String Id() const override { return {}; }
    KVX::UTF16String Label() const override { return {}; }
    void AcceptVisitor(KVX::IObjectVisitor& /*visitor*/) override {}
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) override {
        // Answers with the same objects whichever type id is asked for, and wraps them in the
        // list, so a test writes only the objects themselves.
        content = {typeId, R"({"objects":[)" + objects + "]}"};
        return KVX::kSpecified;
    }

    std::string objects;
};

TEST(SemanticModel, FollowsReferencesAcrossRecordsAndReportsWhatIsBroken) {
    Record frame(R"({"id":"t","datumReferences":[{"datumId":"d"}],"magnitude":{"value":1}})");
    Record datum(R"({"id":"d","items":[{"path":["PART|1"],"entity":"Face0"}]})");
    Record broken(R"({"id":"d","componentIds":["t","gone"],"magnitude":{"value":"nan"}})");
    SemanticModel model;

    model.Add(frame);
    EXPECT_THAT(model.Problems(), ElementsAre("semantic reference \"d\" names no object"));

    // The datum supplies the missing "d", so the earlier problem disappears: a reference may come
    // before its object.
    model.Add(datum);
    EXPECT_THAT(model.Problems(), IsEmpty());
    EXPECT_THAT(model.TargetedObjectIds(), ElementsAre("PART|1"));

    // Repeats the id "d" and holds a text where a number belongs. Of its two components, "t" is
    // found in the first record, so only "gone" is reported.
    model.Add(broken);
    EXPECT_THAT(model.Problems(),
                ElementsAre("a semantic value is not finite", "\"d\" is the id of two semantic objects",
                            "semantic reference \"gone\" names no object"));
}

}  // namespace
