#include <array>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builders/Host.h"
#include "host/document/RDxUnitManager.h"
#include "producer/core/ChangeKeyUtil.h"
#include "producer/core/Labels.h"
#include "producer/core/ObjectIds.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/RunRegistries.h"
#include "producer/core/Units.h"

namespace {

using samples::Host;
using testing::ElementsAre;
using Unit = KVX::UnitTypeEnum;
using HostUnit = RDxUnitSimple::EType;

TEST(ObjectIds, AreUpperCaseAndNeedABaseAndANumber) {
    KVX::UTF8String id = "untouched";
    EXPECT_FALSE(ComposeIndexedId("", 3, id));
    EXPECT_FALSE(ComposeIndexedId("Gear", 0, id));
    EXPECT_EQ(id, "untouched");

    EXPECT_TRUE(ComposeIndexedId("Gear", 3, id));
    EXPECT_EQ(id, "GEAR/3");
    EXPECT_EQ(ComposeIndexedNamedId("Gear", 3, u"Fläche"), "GEAR/3,FLÄCHE");
    EXPECT_EQ(ComposeIndexedNamedId("Gear", 3, u"3"), "GEAR/3,3");
}

TEST(Units, ADocumentsLengthUnitMapsToItsCode) {
    constexpr Unit kUntouched = Unit::kMile;
    struct Case {
        HostUnit type;
        double factor;
        Unit expected;
    };
    Host host;
    auto& part = host.NewPart(L"Part.vkp");
    for (const auto& [type, factor, expected] :
         {Case{HostUnit::kMetre, 1, Unit{11}}, Case{HostUnit::kMetre, 0.01, Unit{13}},
          Case{HostUnit::kMetre, 0.001, Unit{14}}, Case{HostUnit::kMetre, 0.0254, kUntouched},
          Case{HostUnit::kMicron, 1, Unit{15}}, Case{HostUnit::kInch, 1, Unit{28}}, Case{HostUnit::kFoot, 1, Unit{31}},
          Case{HostUnit::kYard, 1, Unit{0}}}) {
        part.SetLengthUnit(type, factor);
        Unit unit = kUntouched;
        GetDocumentLengthUnit(&part.Document(), unit);
        EXPECT_EQ(unit, expected) << static_cast<int>(type) << " x " << factor;
    }
}

TEST(Units, AnglesAndDimensionStyleUnitsMapToTheirCodes) {
    Host host;
    auto& part = host.NewPart(L"Part.vkp");
    for (const auto& [type, expected] :
         {std::pair{HostUnit::kRadian, 34}, {HostUnit::kDegree, 35}, {HostUnit::kGrad, 0}}) {
        part.SetAngleUnit(type);
        EXPECT_EQ(static_cast<int>(DocumentAngleUnit(&part.Document())), expected);
    }

    std::vector<int> codes;
    for (std::uint32_t hostUnit = 0; hostUnit <= 8; ++hostUnit) {
        codes.push_back(static_cast<int>(MapHostUnitToKVXUnit(static_cast<DUxLengthUnit>(hostUnit))));
    }
    EXPECT_THAT(codes, ElementsAre(14, 13, 11, 28, 31, 32, 33, 15, 13));
}

TEST(Labels, CountPerNameAndStartAgainAfterAReset) {
    EXPECT_THAT((std::array{NextLabelForName("A"), NextLabelForName("A"), NextLabelForName("B"), NextObfuscatedLabel(),
                            NextObfuscatedLabel()}),
                ElementsAre("1", "2", "1", "1", "2"));
    ResetLabelCounters();
    EXPECT_THAT((std::array{NextLabelForName("A"), NextObfuscatedLabel()}), ElementsAre("1", "1"));
    ResetLabelCounters();
}

TEST(PathRegistry, FindsTheLongestRegisteredTailAndOfEqualOnesTheFirst) {
    RegisterPathEntry({"B", "C"}, "short");
    RegisterPathEntry({"A", "B", "C"}, "long");
    RegisterPathEntry({"A", "B", "C"}, "repeated");
    RegisterPathEntry({"E"}, "single");
    RegisterPathEntry({}, "empty");
    const auto find = [](const KVX::IdSet& path) {
        PathEntry found;
        return FindPathEntry(path, found) ? found.value : "none";
    };

    EXPECT_THAT((std::array{find({"X", "A", "B", "C"}), find({"A", "B", "C"}), find({"X", "B", "C"}), find({"X", "E"}),
                            find({"B", "D"}), find({"C"}), find({})}),
                ElementsAre("long", "long", "short", "single", "none", "none", "none"));
    ClearPathRegistry();
    EXPECT_EQ(find({"B", "C"}), "none");
}

TEST(ChangeKeyUtil, NudgesDoublesAwayFromZeroSoThatNoiseDoesNotChangeTheirRounding) {
    for (const auto& [value, expected] : {std::pair{0.0, "0.000000"},
                                          {-1e-17, "-0.000000"},
                                          {2.5000005 - 1e-12, "2.500001"},
                                          {-2.5000005 + 1e-12, "-2.500001"},
                                          {std::numeric_limits<double>::quiet_NaN(), "nan"}}) {
        KVX::UTF8String key;
        ChangeKeyUtil::AppendDouble(key, value);
        EXPECT_EQ(key, expected);
    }
}

TEST(ChangeKeyUtil, JoinsPiecesWithoutSeparators) {
    KVX::UTF8String key = "k";
    ChangeKeyUtil::AppendBool(key, true);
    ChangeKeyUtil::AppendInt(key, -12);
    ChangeKeyUtil::AppendColor(key, KVX::Color(1, 20, 3, 255));
    ChangeKeyUtil::AppendIdSet(key, {"b", "a", "b"});
    ChangeKeyUtil::AppendSortedIds(key, {"y", "Z", "y"});
    ChangeKeyUtil::AppendGeometryKey(nullptr, key, KVX::SnapshotVersionEnum::kVersion2);

    EXPECT_EQ(key, "k1-121203255babZy");
}

TEST(RSeRefCast, AcceptsTheClassAndThoseDerivedFromIt) {
    Host host;
    const RSeRefBase part = host.NewPart(L"Part.vkp").Document().GetPart();

    EXPECT_EQ(RSeRefCast<RDxPart>(part), part);
    EXPECT_EQ(RSeRefCast<RDxComponent>(part), part);
    EXPECT_FALSE(RSeRefCast<RDxBody>(part));
    EXPECT_FALSE(RSeRefCast<RDxBody>({}));
    EXPECT_THROW(RSeRefCast<RDxBody>(part)->GetId(), std::logic_error);
}

}  // namespace
