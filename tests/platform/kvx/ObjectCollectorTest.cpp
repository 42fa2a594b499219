#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "kvx/api/ChildId.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/IRenderStyle.h"
#include "kvx/api/ObjectCollector.h"

namespace {

using namespace KVX;
using testing::ElementsAre;
using testing::IsEmpty;

class Object final : public IRenderStyle {
public:
    Object(UTF8String id, std::function<void()> onFree) : id_(std::move(id)), onFree_(std::move(onFree)) {}
    ~Object() override { onFree_(); }

    UTF8String Id() const override { return id_; }
    UTF16String Label() const override { return {}; }

private:
    UTF8String id_;
    std::function<void()> onFree_;
};

class ObjectCollectorTest : public testing::Test {
protected:
    IObject* Add(
        const char* id, const char* name, std::function<void()> then = [] {}) {
        auto object = std::make_unique<Object>(id, [this, name, then = std::move(then)] {
            freed_.emplace_back(name);
            then();
        });
        IObject* added = object.get();
        collector_.AddObject(std::move(object));
        return added;
    }

    std::vector<std::string> freed_;
    std::unique_ptr<ObjectCollector> owner_ = std::make_unique<ObjectCollector>();
    ObjectCollector& collector_ = *owner_;
};

TEST_F(ObjectCollectorTest, ASecondObjectHidesTheFirstUntilTheirIdIsDisposed) {
    Add("a", "first");
    IObject* second = Add("a", "second");
    EXPECT_EQ(collector_.QueryObject("a"), second);
    EXPECT_THAT(freed_, IsEmpty());

    EXPECT_TRUE(collector_.Dispose("a"));
    EXPECT_THAT(freed_, ElementsAre("second", "first"));
    EXPECT_FALSE(collector_.HasObject("a"));
    EXPECT_FALSE(collector_.Dispose("a"));
}

TEST_F(ObjectCollectorTest, FreesInReverseOrderWhileDestructorsUseIt) {
    Add("a", "a", [this] { EXPECT_FALSE(collector_.HasObject("c")); });
    Add("b", "b");
    Add("c", "c", [this] { Add("late", "late"); });
    Add("d", "d", [this] {
        EXPECT_FALSE(collector_.HasObject("d"));
        EXPECT_TRUE(collector_.HasObject("a"));
        collector_.Dispose("b");
        collector_.Dispose("d");
    });

    owner_.reset();

    EXPECT_THAT(freed_, ElementsAre("d", "b", "c", "a", "late"));
}

TEST(ChildId, RefusesAKindThatItsParentCannotHold) {
    EXPECT_THROW(PartChildId::Create(Object("style", [] {})), GeneralException);
}

}  // namespace
