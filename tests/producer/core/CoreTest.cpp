#include <array>
#include <cstddef>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builders/Host.h"
#include "host/document/RDxUnitManager.h"
#include "kvx/api/FileProperties.h"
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

KVX::CustomProperty Custom(const char16_t* name, KVX::CustomProperty::Variant value) {
    KVX::CustomProperty property;
    property.SetProperty(name, std::move(value));
    return property;
}

/// File properties that answer every piece, each as the test sets it.
struct GivenFileProperties final : KVX::FileProperties {
    using Answer = KVX::IsValueSpecifiedEnum;
    using Text = KVX::UTF16String;

    Answer Title(Text& text) const override { return Give(title, text); }
    Answer Author(Text& text) const override { return Give(author, text); }
    Answer Company(Text& text) const override { return Give(company, text); }
    Answer DesignTrackingText29(Text& text) const override { return Give(tracking29, text); }
    Answer AuthoringApplication(Text& text) const override { return Give(application, text); }
    Answer DesignTrackingText5(Text& text) const override { return Give(tracking5, text); }
    Answer RevisionNumber(Text& text) const override { return Give(revision, text); }
    Answer Preprocessor(Text& text) const override { return Give(preprocessor, text); }
    Answer CreationTime(KVX::Time& time) const override { return Give(KVX::Time(created), time); }
    Answer DesignTrackingText43(Text& text) const override { return Give(tracking43, text); }
    Answer MassUnit(KVX::UnitTypeEnum& unit) const override { return Give(massUnit, unit); }
    Answer TimeUnit(KVX::UnitTypeEnum& unit) const override { return Give(timeUnit, unit); }
    std::size_t CustomPropertyCount() const override { return custom.size(); }
    Answer CustomPropertyAt(std::size_t index, KVX::CustomProperty& property) const override {
        return Give(custom.at(index), property);
    }
    Answer ViewData(KVX::ViewData& data) const override { return Give(KVX::ViewData(), data); }

    template <typename T>
    static Answer Give(const T& value, T& out) {
        out = value;
        return KVX::kSpecified;
    }

    Text title = u"Title";
    Text author = u"Author";
    Text company = u"Company";
    Text tracking29 = u"29";
    Text application = u"Application";
    Text tracking5 = u"5";
    Text revision = u"1";
    Text preprocessor = u"Preprocessor";
    std::tm created{.tm_mday = 9, .tm_mon = 2, .tm_year = 124};
    Text tracking43 = u"43";
    KVX::UnitTypeEnum massUnit = KVX::UnitTypeEnum::kMillimetre;
    KVX::UnitTypeEnum timeUnit = KVX::UnitTypeEnum::kCentimetre;
    std::vector<KVX::CustomProperty> custom{Custom(u"text", Text(u"Value")), Custom(u"int", 7), Custom(u"double", 1.5),
                                            Custom(u"bool", false), Custom(u"date", std::tm{.tm_mday = 9})};
};

TEST(ChangeKeyUtil, EveryPieceOfTheFilePropertiesButTheNamesAndTrackingText43ChangesTheKey) {
    using Properties = GivenFileProperties;
    struct Case {
        const char* piece;
        void (*edit)(Properties&);
        bool changesKey = true;
    };
    const Case cases[] = {
        {"title", [](Properties& p) { p.title = u"Other"; }},
        {"author", [](Properties& p) { p.author = u"Other"; }},
        {"company", [](Properties& p) { p.company = u"Other"; }},
        {"tracking text 29", [](Properties& p) { p.tracking29 = u"Other"; }},
        {"authoring application", [](Properties& p) { p.application = u"Other"; }},
        {"tracking text 5", [](Properties& p) { p.tracking5 = u"Other"; }},
        {"revision", [](Properties& p) { p.revision = u"2"; }},
        {"preprocessor", [](Properties& p) { p.preprocessor = u"Other"; }},
        {"creation time", [](Properties& p) { p.created.tm_sec = 1; }},
        {"mass unit", [](Properties& p) { p.massUnit = KVX::UnitTypeEnum::kMetre; }},
        {"time unit", [](Properties& p) { p.timeUnit = KVX::UnitTypeEnum::kMetre; }},
        {"a custom text", [](Properties& p) { p.custom[0] = Custom(u"text", Properties::Text(u"Other")); }},
        {"a custom integer", [](Properties& p) { p.custom[1] = Custom(u"int", 8); }},
        {"a custom double", [](Properties& p) { p.custom[2] = Custom(u"double", 2.5); }},
        {"a custom boolean", [](Properties& p) { p.custom[3] = Custom(u"bool", true); }},
        {"a custom date", [](Properties& p) { p.custom[4] = Custom(u"date", std::tm{.tm_mday = 10}); }},
        {"a custom property's name", [](Properties& p) { p.custom[1] = Custom(u"count", 7); }, false},
        {"tracking text 43", [](Properties& p) { p.tracking43 = u"Other"; }, false},
    };
    const auto keyOf = [](const Properties& properties) {
        KVX::UTF8String key;
        ChangeKeyUtil::AppendFileProperties(key, &properties);
        return key;
    };
    const KVX::UTF8String unchanged = keyOf(Properties());

    for (const Case& change : cases) {
        Properties properties;
        change.edit(properties);
        EXPECT_EQ(keyOf(properties) != unchanged, change.changesKey) << change.piece;
    }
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
