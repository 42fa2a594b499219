/*
 * Builds parts and assemblies with document properties and bodies, produces them and checks two
 * JSON blocks: the attribute definitions on the root file and the attribute values on a component.
 * Values refer to definitions by id, so the helpers flatten both into short texts that begin with
 * it. The tests cover which properties are passed on, how area and volume follow the document's
 * unit, and when they are withheld.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "builders/Host.h"
#include "builders/Properties.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IPart.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using namespace std::chrono_literals;
using KVX::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using Unit = RDxUnitSimple::EType;

constexpr const wchar_t* kBlock = LR"(C:\work\Block.vkp)";

// Gives one line per definition, such as "27 Mass Properties/Area 3 mm^2": id, category and name,
// type and, where there is one, the unit.
std::vector<std::string> Definitions(const Graph& graph) {
    std::vector<std::string> lines;
    for (const Json& def : DataOf(graph.RootFile(), kAttributeDefExtensionDataTypeId)["definitions"].Items()) {
        lines.push_back(fmt::format("{} {}/{} {}{}", def["id"].AsInt(), def["category"].AsString(),
                                    def["name"].AsString(), def["type"].AsInt(),
                                    def.Has("unit") ? " " + def["unit"].AsString() : ""));
    }
    return lines;
}

/// "id=value", numbers to six digits; none when the data is not specified.
std::vector<std::string> Values(KVX::IObject& component) {
    const Json data = DataOf(component, kAttributeValueExtensionDataTypeId);
    std::vector<std::string> lines;
    for (const Json& value : data.IsNull() ? std::vector<Json>() : data["values"].Items()) {
        // Values of type 3 are read as doubles and the others as strings, so a date arrives as
        // "2024-03-09".
        const bool isNumber = value["type"].AsInt() == 3;
        lines.push_back(
            fmt::format("{}={}", value["id"].AsInt(),
                        isNumber ? fmt::format("{:g}", value["value"].AsDouble()) : value["value"].AsString()));
    }
    return lines;
}

TEST(ViewerAttributes, EveryPropertyFeedsTheAttributeDefinedForIt) {
    Host host;
    auto& block = host.NewPart(kBlock);
    block.SetLengthUnit(Unit::kYard);
    const Properties properties(block);
    // Each id from 1 to 79 gets a text that names its origin, so "21=S3" proves that attribute 21
    // comes from summary property 3. Ids without an attribute must not show up at all.
    for (std::uint32_t id = 1; id < 80; ++id) {
        const std::wstring number = std::to_wstring(id);
        properties.Summary(id, (L"S" + number).c_str()).DocumentSummary(id, (L"D" + number).c_str());
        properties.Tracking(id, (L"T" + number).c_str());
    }
    // These replace the texts T40 and T11 with typed values: 3 comes out as "Released" in
    // attribute 15, the date in attribute 4.
    properties.Tracking(40, 3).Tracking(11, Date(2024y / 3 / 9));

    const Graph graph = Produce(block);

    EXPECT_THAT(Values(graph.Root<KVX::IPart>()),
                ElementsAre("21=S3", "22=S5", "23=S6", "19=D2", "20=D14", "1=T7", "2=T9", "3=T10", "4=2024-03-09",
                            "5=T12", "6=T13", "7=T17", "8=T23", "9=T30", "11=T32", "12=T34", "13=T35", "14=T36",
                            "15=Released", "16=T41", "17=T42", "18=T55"));
    const auto tracking = [](int id, const char* name) {
        return fmt::format("{} Design Tracking Properties/{} 20", id, name);
    };
    EXPECT_THAT(
        Definitions(graph),
        ElementsAre("21 Summary Properties/Subject 20", "22 Summary Properties/Keywords 20",
                    "23 Summary Properties/Comments 20", "19 Document Summary Properties/Category 20",
                    "20 Document Summary Properties/Manager 20", tracking(1, "Project"), tracking(2, "Cost Center"),
                    tracking(3, "Checked By"), tracking(4, "Checked By Date"), tracking(5, "Eng. Approved By"),
                    tracking(6, "Eng. Approved By Date"), tracking(7, "User Status"), tracking(8, "Web Link"),
                    tracking(9, "Vendor"), tracking(11, "File Subtype"), tracking(12, "Mfg. Approved By"),
                    tracking(13, "Mfg. Approved By Date"), tracking(14, "Estimated Cost"), tracking(15, "Design State"),
                    tracking(16, "Designer"), tracking(17, "Engineer"), tracking(18, "Stock Number")));
}

TEST(ViewerAttributes, NothingIsSpecifiedWithoutValuesOrWhileNotExported) {
    Host host;
    auto& block = host.NewPart(kBlock).AddBox({1, 2, 3});
    {
        const Graph graph = Produce(block, {.off = {&Options::SetExportFileProperties}});
        EXPECT_TRUE(DataOf(graph.RootFile(), kAttributeDefExtensionDataTypeId).IsNull());
        EXPECT_TRUE(DataOf(graph.Root<KVX::IPart>(), kAttributeValueExtensionDataTypeId).IsNull());
    }
    // The box still has an area and a volume, but yards have no attribute for them, and the number
    // 99 gives no text as 3 does, so no value is left.
    block.SetLengthUnit(Unit::kYard);
    Properties(block).Summary(3, L"").Tracking(40, 99);
    EXPECT_TRUE(DataOf(Produce(block).Root<KVX::IPart>(), kAttributeValueExtensionDataTypeId).IsNull());
}

TEST(ViewerAttributes, AreaAndVolumeAreInTheDocumentsUnit) {
    struct Case {
        Unit unit;
        double factor;
        std::string name;
        std::string area;
        std::string volume;
    };
    // The box measures 1 by 2 by 3 cm, so it has 2 * (2 + 3 + 6) = 22 cm^2 and 6 cm^3, hence 2200
    // mm^2 and 6000 mm^3. Each unit has its own pair of ids, so the id changes along with the
    // number.
    const Case cases[]{
        {Unit::kMetre, 0.001, "mm", "27=2200", "33=6000"},   {Unit::kMetre, 0.01, "cm", "26=22", "32=6"},
        {Unit::kMetre, 1, "m", "28=0.0022", "34=6e-06"},     {Unit::kMicron, 1, "micron", "29=2.2e+09", "35=6e+12"},
        {Unit::kInch, 1, "in", "24=3.41001", "30=0.366142"}, {Unit::kFoot, 1, "ft", "25=0.0236806", "31=0.000211888"},
    };
    for (const Case& expected : cases) {
        Host host;
        auto& block = host.NewPart(kBlock).AddBox({1, 2, 3});
        // An open sheet must add nothing: the expected area stays that of the box alone.
        block.AddSurface(L"Weightless", Sheet(5, 5));
        block.SetLengthUnit(expected.unit, expected.factor);

        const Graph graph = Produce(block);

        EXPECT_THAT(Values(graph.Root<KVX::IPart>()), ElementsAre(expected.area, expected.volume));
        const auto definitions = Definitions(graph);
        // The 22 property definitions come first, so the pair stands at 22 and 23. Its ids have
        // two digits, which is what substr(0, 2) takes.
        ASSERT_EQ(definitions.size(), 24U);
        EXPECT_EQ(definitions[22], expected.area.substr(0, 2) + " Mass Properties/Area 3 " + expected.name + "^2");
        EXPECT_EQ(definitions[23], expected.volume.substr(0, 2) + " Mass Properties/Volume 3 " + expected.name + "^3");
    }
}

TEST(ViewerAttributes, AnAssemblySumsItsOccurrencesAndEachComponentDefinesItsOwnPair) {
    Host host;
    auto& block = host.NewPart(kBlock).AddBox({1, 2, 3});
    auto& pair = host.NewAssembly(LR"(C:\work\Pair.vka)").Place(block).Place(block, Translation(5, 0, 0));
    // Two pairs and one block make five blocks: 5 * 22 = 110 cm^2 and 5 * 6 = 30 cm^3. The
    // suppressed and the missing occurrence below add nothing.
    auto& stack = host.NewAssembly(LR"(C:\work\Stack.vka)").Place(pair).Place(pair).Place(block);
    stack.Add(block)->SetSuppressed(true);
    stack.AddMissing(LR"(C:\work\Lost.vkp)");
    stack.SetLengthUnit(Unit::kMetre, 0.01);
    Properties(stack).Tracking(7, L"Tower");

    const Graph graph = Produce(stack);

    EXPECT_THAT(Values(graph.Root<KVX::IAssembly>()), ElementsAre("1=Tower", "26=110", "32=30"));
    EXPECT_THAT(Values(graph.Find<KVX::IAssembly>(u"Pair")), ElementsAre("27=4400", "33=12000"));
    EXPECT_THAT(Definitions(graph), testing::Contains("26 Mass Properties/Area 3 cm^2").Times(1));
    // Pair and Block each bring their own millimetre definition, and equal ones are not merged.
    EXPECT_THAT(Definitions(graph), testing::Contains("27 Mass Properties/Area 3 mm^2").Times(2));
}

TEST(ViewerAttributes, ADefinitionOfOverriddenBodiesGivesNoAreaOrVolumeButKeepsItsProperties) {
    Host host;
    auto& block = host.NewPart(kBlock).AddBox({1, 2, 4});
    Properties(block).Tracking(7, L"Anchor");
    auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)").Place(block);
    // The second occurrence has a unit cube in place of the block's body, so it needs a definition
    // of its own, Block_1.
    frame.OverrideBody({frame.Add(block)}, block.Body(0), Box({1, 1, 1}));

    const Graph graph = Produce(frame);

    EXPECT_THAT(Values(graph.Find<KVX::IPart>(u"Block")), ElementsAre("1=Anchor", "27=2800", "33=8000"));
    EXPECT_THAT(Values(graph.Find<KVX::IPart>(u"Block_1")), ElementsAre("1=Anchor"));
    // The assembly does count the replacement: 28 + 6 = 34 cm^2 and 8 + 1 = 9 cm^3.
    EXPECT_THAT(Values(graph.Root<KVX::IAssembly>()), ElementsAre("27=3400", "33=9000"));
}

TEST(ViewerAttributes, AnAssemblyDefinitionOfAnOverriddenOccurrenceGivesNoAreaOrVolumeButKeepsItsProperties) {
    Host host;
    auto& block = host.NewPart(kBlock).AddBox({1, 2, 4});
    auto& pair = host.NewAssembly(LR"(C:\work\Pair.vka)").Place(block);
    Properties(pair).Tracking(7, L"Anchor");
    auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)").Place(pair);
    // The override reaches through the second Pair to the block inside it, so both levels get a
    // separate definition. Block_1 has nothing to report, because here the property is on Pair and
    // not on the block.
    frame.OverrideBody({frame.Add(pair), pair.At(0)}, block.Body(0), Box({1, 1, 1}));

    const Graph graph = Produce(frame);

    EXPECT_THAT(Values(graph.Find<KVX::IAssembly>(u"Pair")), ElementsAre("1=Anchor", "27=2800", "33=8000"));
    EXPECT_THAT(Values(graph.Find<KVX::IAssembly>(u"Pair_1")), ElementsAre("1=Anchor"));
    EXPECT_THAT(Values(graph.Find<KVX::IPart>(u"Block_1")), IsEmpty());
}

}  // namespace
