#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kvx/api/HashIndex.h"
#include "kvx/api/IdSetSet.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/UniqueName.h"

namespace {

using namespace KVX;
using namespace KVX::ObjectIdUtil;
using testing::ElementsAre;

TEST(IdSet, FindsTheFirstEqualIdAtAnySizeAndAfterEveryChange) {
    for (const std::size_t size : {3, 16, 17, 500}) {
        SCOPED_TRACE(size);
        IdSet ids;
        for (std::size_t i = 0; i < size; ++i) EXPECT_TRUE(ids.AddWithUniquenessCheck(std::to_string(i)));
        EXPECT_FALSE(ids.AddWithUniquenessCheck("2"));

        ids.Append({"1", "new"});
        EXPECT_EQ(ids.Query("1"), 1U);
        EXPECT_EQ(ids.Query("new"), size + 1);

        const IdSet copy = ids;
        EXPECT_TRUE(ids.Delete("1"));
        EXPECT_EQ(ids.Query("1"), size - 1);
        EXPECT_EQ(ids.Query("2"), 1U);
        EXPECT_EQ(copy.Query("2"), 2U);

        ids.Clear();
        EXPECT_EQ(ids.Query("2"), std::nullopt);
        EXPECT_FALSE(ids.Delete("2"));
    }
}

TEST(HashIndex, FindsEveryPositionWhenHashesCollideAndTheTableGrows) {
    constexpr std::size_t kCount = 1'000;
    const auto hashOf = [](std::size_t position) { return position % 7; };
    KVX::HashIndex index;
    for (std::size_t position = 0; position < kCount; ++position) index.Add(hashOf(position), position);

    for (std::size_t wanted = 0; wanted <= kCount; ++wanted) {
        const auto found = index.Find(hashOf(wanted), [&](std::size_t position) { return position == wanted; });
        EXPECT_EQ(found.has_value(), wanted < kCount) << wanted;
    }
}

TEST(IdSetSet, TellsSetsApartByContentAndOrder) {
    IdSetSet sets;
    for (int i = 0; i < 40; ++i) sets.AddWithUniquenessCheck({"a", std::to_string(i % 20)});

    EXPECT_EQ(sets.Size(), 20U);
    EXPECT_EQ(sets.Query({"a", "19"}), 19U);
    EXPECT_FALSE(sets.Contains({"19", "a"}));
    EXPECT_LT((IdSet{"B", "z"}), (IdSet{"a"}));
    EXPECT_LT((IdSet{"a"}), (IdSet{"a", ""}));
}

TEST(ObjectIdUtil, ComposesReadableIds) {
    EXPECT_EQ(ComposeSingleSegmentId(IdSet{"0.5", "1.0"}), "0.5,1.0");
    EXPECT_EQ(ComposeDualSegmentId(u"Zahnr\u00E4der.vkp", "{1}").ToUpper(), "ZAHNR\u00C4DER.VKP@{1}");
    EXPECT_EQ(ComposeTripleSegmentId("A@B/7", IdSet{"3", "in/out, 50%"}), "A@B/7/3,in%2Fout%2C 50%25");
}

TEST(ObjectIdUtil, DifferentSegmentsGiveDifferentIdsEvenInUpperCase) {
    const std::vector<UTF8String> texts{"", "A", "B", "A/B", "A,B", "A@B", "/", ",", "@", "%", "%2F", "A%2CB"};
    std::vector<UTF8String> ids{ComposeSingleSegmentId(IdSet{})};
    for (const UTF8String& first : texts) {
        ids.push_back(ComposeSingleSegmentId(first));
        ids.push_back(ComposeTripleSegmentId(first, IdSet{}));
        for (const UTF8String& second : texts) {
            ids.push_back(ComposeSingleSegmentId(IdSet{first, second}));
            ids.push_back(ComposeDualSegmentId(UTF16String(first), second));
            ids.push_back(ComposeTripleSegmentId(first, second));
            for (const UTF8String& third : texts) ids.push_back(ComposeTripleSegmentId(first, IdSet{second, third}));
        }
    }

    std::set<UTF8String> seen;
    for (UTF8String& id : ids) EXPECT_TRUE(seen.insert(id.ToUpper()).second) << id;
}

TEST(UniqueName, NeverRepeatsANameWhereverItCameFrom) {
    UniqueName names;
    names.SetDelimiter(u"");
    std::vector<UTF16String> given;
    for (const char* base : {"Note", "Note2", "Note", "Note", "Note1", "note"})
        given.push_back(names.MakeUniqueName(base));

    EXPECT_THAT(given, ElementsAre("Note", "Note2", "Note1", "Note3", "Note11", "note"));
}

}  // namespace
