#include <chrono>
#include <cstddef>
#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "builders/Host.h"
#include "builders/Properties.h"
#include "host/store/UTxProduct.h"
#include "kvx/api/FileProperties.h"
#include "kvx/api/IPart.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using namespace std::chrono_literals;
using KVX::FileProperties;
using testing::ElementsAre;
using Type = FBxProperty::ValueType;

constexpr FILETIME kBeyondTheCalendar{.dwHighDateTime = 0x80000000};

class FilePropertiesTest : public testing::Test {
protected:
    Host host_;
    PartBuilder& gear_ = host_.NewPart(LR"(C:\work\Gear.vkp)");
};

const FileProperties& PropertiesOf(const Graph& graph) { return *graph.Root<KVX::IPart>().FileProperties(); }

/// The answers of the text queries; "-" where one is not specified, "kept" where it leaves the text alone.
std::vector<std::string> Texts(const FileProperties& properties) {
    std::vector<std::string> texts;
    for (const auto query :
         {&FileProperties::Title, &FileProperties::Author, &FileProperties::Company, &FileProperties::RevisionNumber,
          &FileProperties::DesignTrackingText5, &FileProperties::DesignTrackingText29,
          &FileProperties::DesignTrackingText43, &FileProperties::AuthoringApplication}) {
        KVX::UTF16String text = u"kept";
        texts.push_back(IsSpecified((properties.*query)(text)) ? KVX::UTF8String(text).Str() : "-");
    }
    return texts;
}

struct Describe {
    std::string operator()(const KVX::UTF16String& text) const { return "text " + KVX::UTF8String(text).Str(); }
    std::string operator()(int number) const { return fmt::format("int {}", number); }
    std::string operator()(double number) const { return fmt::format("double {}", number); }
    std::string operator()(bool flag) const { return fmt::format("bool {}", flag); }
    std::string operator()(const std::tm& date) const {
        return fmt::format("{} weekday {}", KVX::Time(date).ToString().Str(), date.tm_wday);
    }
};

std::vector<std::string> Custom(const FileProperties& properties) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < properties.CustomPropertyCount(); ++index) {
        KVX::CustomProperty property;
        lines.push_back(IsSpecified(properties.CustomPropertyAt(index, property))
                            ? KVX::UTF8String(property.Name()).Str() + ": " + std::visit(Describe{}, property.Value())
                            : "-");
    }
    KVX::CustomProperty beyond;
    EXPECT_EQ(properties.CustomPropertyAt(lines.size(), beyond), KVX::kNotSpecified);
    return lines;
}

TEST_F(FilePropertiesTest, ExistOnlyWhenExportedAndAsSoonAsTheDocumentHasAny) {
    {
        const Graph graph = Produce(gear_);
        auto& part = graph.Root<KVX::IPart>();
        EXPECT_EQ(part.FileProperties(), nullptr);
        Properties(gear_).Summary(2, L"Spur gear");
        const FileProperties* properties = part.FileProperties();
        EXPECT_NE(properties, nullptr);
        EXPECT_EQ(part.FileProperties(), properties);
    }
    EXPECT_EQ(Produce(gear_, {.off = {&Options::SetExportFileProperties}}).Root<KVX::IPart>().FileProperties(),
              nullptr);
}

TEST_F(FilePropertiesTest, EachTextComesFromItsOwnPropertyAndFollowsTheDocument) {
    const Properties properties = Properties(gear_).Summary(3, L"Subject");
    const Graph graph = Produce(gear_);
    EXPECT_THAT(Texts(PropertiesOf(graph)), ElementsAre("kept", "-", "-", "-", "-", "-", "-", "Velkor"));

    properties.Summary(2, L"Zahnrad ⚙").Summary(4, L"Ada").Summary(9, 3).DocumentSummary(15, L"Acme");
    properties.Tracking(5, L"G-100").Tracking(29, L"Spur gear").Tracking(43, L"");
    UTxUtil::SetEdition(UTxUtil::Edition::kAmbra);
    EXPECT_THAT(Texts(PropertiesOf(graph)),
                ElementsAre("Zahnrad ⚙", "Ada", "Acme", "3", "G-100", "Spur gear", "", "Quenbrook Velkor Ambra"));
}

TEST_F(FilePropertiesTest, TheCreationTimeHasNoWeekdayAndTheFrontIsTurnedRound) {
    gear_.Document().SetViewOrientation({{0, 0, 1}, {0, 1, 0}});
    const Properties properties(gear_);
    const Graph graph = Produce(gear_);

    KVX::Time time;
    EXPECT_EQ(PropertiesOf(graph).CreationTime(time), KVX::kNotSpecified);
    properties.Tracking(4, kBeyondTheCalendar);
    EXPECT_EQ(PropertiesOf(graph).CreationTime(time), KVX::kNotSpecified);
    properties.Tracking(4, Date(2024y / 3 / 9, 14h + 5min));
    EXPECT_EQ(PropertiesOf(graph).CreationTime(time), KVX::kSpecified);
    EXPECT_EQ(Describe{}(time.AsTm()), "2024-03-09T14:05:00Z weekday 0");

    KVX::ViewData view;
    EXPECT_EQ(PropertiesOf(graph).ViewData(view), KVX::kSpecified);
    EXPECT_EQ(view.UpVector(), (KVX::Vector{0, 0, 1}));
    EXPECT_EQ(view.FrontVector(), (KVX::Vector{0, -1, 0}));
}

TEST_F(FilePropertiesTest, CustomPropertiesKeepTheirTypes) {
    Properties(gear_)
        .Summary(2, L"Not custom")
        .Custom(L"Finish", L"Ground")
        .Custom(L"Teeth", 24)
        .Custom(L"Module", 1.5)
        .Custom(L"Hardened", true)
        .Custom(L"Due", Date(2024y / 3 / 9))
        .Custom(L"Pitch", {Type::kFormula, L"36", L"=Teeth*Module"})
        .Custom(L"Bore", {Type::kParameterLink, L"8 mm", L"=<d0>"})
        .Custom(L"Price", {Type::kCurrency, L"4.20"})
        .Custom(L"Blank", {Type::kEmpty, L"x"})
        .Custom(L"Blob", {Type::kBlob, L"x"})
        .Custom(L"Picture", {Type::kThumbnail, L"x"})
        .Custom(L"", L"Nameless")
        .Custom(L"Never", kBeyondTheCalendar);

    EXPECT_THAT(Custom(PropertiesOf(Produce(gear_))),
                ElementsAre("Finish: text Ground", "Teeth: int 24", "Module: double 1.5", "Hardened: bool true",
                            "Due: 2024-03-09T00:00:00Z weekday 6", "Pitch: text =Teeth*Module", "Bore: text =<d0>",
                            "Price: text 4.20", "-", "-", "-", "-", "-"));
}

TEST_F(FilePropertiesTest, AllPropertiesAreTheSetsLaidEndToEnd) {
    const Properties properties = Properties(gear_).Custom(L"Teeth", 24).Tracking(40, 2).Tracking(5, L"G-100");
    properties.Summary(5, L"gear");
    const Graph graph = Produce(gear_, {.on = {&Options::SetIncludeAllProperties}});
    EXPECT_THAT(Custom(PropertiesOf(graph)),
                ElementsAre("__%SI_5: text gear", "__%DT_40: int 2", "__%DT_5: text G-100", "Teeth: int 24"));

    properties.TrackingControl(8, true).DocumentSummary(15, L"Acme");
    EXPECT_THAT(Custom(PropertiesOf(graph)), ElementsAre("__%SI_5: text gear", "__%DS_15: text Acme", "__%DT_40: int 2",
                                                         "__%DT_5: text G-100", "__%DC_8: bool true", "Teeth: int 24"));
}

TEST_F(FilePropertiesTest, TheyChangeTheKeyOfTheirComponentOnlyWhileExported) {
    const Settings withheld{.off = {&Options::SetExportFileProperties}};
    const auto key = [this](const Settings& settings) {
        return ChangeKeyOf(Produce(gear_, settings).Root<KVX::IPart>());
    };
    const Properties properties = Properties(gear_).Summary(4, L"Ada");
    const KVX::UTF8String exported = key({});
    const KVX::UTF8String unexported = key(withheld);

    properties.Tracking(43, L"Not in the key");
    EXPECT_EQ(key({}), exported);
    properties.Custom(L"Teeth", 24);
    EXPECT_NE(key({}), exported);
    EXPECT_EQ(key(withheld), unexported);
}

}  // namespace
