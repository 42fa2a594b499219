/*
 * Checks the JSON record that describes a material asset together with the assets connected to it.
 * The tests build assets, have the record filled and read it back in two stages, because the
 * record holds the material document as a text that is JSON itself, next to a list of the files it
 * refers to. They pin the exact print, the numbering of assets and files, and the outcome for
 * cyclic, damaged or very long chains of assets.
 */
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <pthread.h>

#include "builders/Appearances.h"
#include "builders/AssetBuilder.h"
#include "builders/Host.h"
#include "geometry/style/JsonNode.h"
#include "geometry/style/MaterialJson.h"
#include "host/assets/IAssetLibraryManager.h"
#include "kvx/material/ILumoraRenderStyle.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/DecimalCommaLocale.h"
#include "support/Graph.h"

namespace {

namespace assets = samples::assets;
using KVX::Json;
using samples::AssetBuilder;
using ::testing::ElementsAre;
using Property = samples::AssetProperty;

// These properties have a type but no values; in the document they show at most their connections.
const Property::NoValue kTexture{assets::PropertyType::kTexture};
const Property::NoValue kReference{assets::PropertyType::kReference};

/// Runs `work` on a thread of its own whose stack holds `bytes`, as the host's threads may have it.
void RunOnStackOf(std::size_t bytes, std::function<void()> work) {
    // Uses pthreads directly because std::thread offers no way to set the stack size. The address
    // of the parameter `work` may be handed over since the thread is joined before this function
    // returns. A failed ASSERT leaves this function alone, not the calling test.
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread{};
    const auto run = [](void* function) -> void* {
        (*static_cast<std::function<void()>*>(function))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

class MaterialJson : public ::testing::Test {
protected:
    // The last argument is what the document prints as the tag, so these assets appear as
    // "Generic" whatever their name.
    AssetBuilder NewAsset(std::string name) { return {part_, std::move(name), "Generic"}; }

    /// The record as a consumer reads it; null when it cannot be filled.
    static Json RecordOf(FBxLumoraAssetPtr asset) {
        LumoraExtensionData::LumoraVisualMaterial2JSONExtensionData record;
        return FillVisualMaterialJson(asset, record) ? Json::Parse(record.AsExtensionDataContent().Data()) : Json();
    }

    // The document is a string inside the record and needs a second parse. The result is keyed by
    // asset number, with "0" for the asset asked for.
    static Json MaterialsOf(const AssetBuilder& asset) {
        return Json::Parse(RecordOf(asset.Asset())["document"].AsString())["materials"];
    }

    // Folds each entry into one line, such as "a <- b (absolute)"; a file that was not found has
    // nothing after the arrow.
    static std::vector<std::string> FilesOf(const Json& record) {
        std::vector<std::string> files;
        for (const Json& file : record["files"].Items()) {
            files.push_back(file["uri"].AsString() + " <- " + file["path"].AsString() +
                            (file["absolute"].AsBool() ? " (absolute)" : ""));
        }
        return files;
    }

    samples::Host host_;
    samples::PartBuilder& part_ = host_.NewPart(LR"(C:\work\Shelf.vkp)");
};

// Properties are grouped by type, not listed as added, and a group without members is still
// printed. White space counts too: an empty array stays on one line, while an empty object closes
// on the next.
constexpr const char* kOakDocument = R"({
	"version":	2,
	"userassets":	["0"],
	"materials":	{
		"0":	{
			"tag":	"Wood",
			"definition":	"Generic",
			"keywords":	["oak", ""],
			"categories":	[],
			"properties":	{
				"strings":	{
					"note":	{
						"values":	["2\" \\ \t\u0001", "Eiche geölt"]
					},
					"blank":	{
						"values":	[]
					}
				},
				"uris":	{
					"swatch":	{
						"values":	["Oak\\1\\swatch.png"]
					}
				},
				"booleans":	{
					"sides":	{
						"values":	[true, false, true]
					}
				},
				"integers":	{
					"rings":	{
						"values":	[-3, 40]
					}
				},
				"scalars":	{
					"depth":	{
						"units":	"in",
						"values":	[0.500000, 2, 2.500000e-07]
					}
				},
				"colors":	{
					"diffuse":	{
						"connections":	["1"],
						"values":	[{
								"r":	1,
								"g":	0.500000,
								"b":	0.250000,
								"a":	1
							}, {
								"r":	0,
								"g":	0,
								"b":	0,
								"a":	0.125000
							}]
					}
				},
				"textures":	{
					"bump":	{
						"connections":	["1"]
					}
				},
				"choicelists":	{
					"finish":	{
						"values":	[7]
					}
				},
				"uuids":	{
					"origin":	{
						"values":	["", "A-1"]
					}
				},
				"references":	{
					"parent":	{
					}
				}
			}
		},
		"1":	{
			"tag":	"Bitmap",
			"definition":	"Bitmap",
			"keywords":	[],
			"categories":	[],
			"properties":	{
				"strings":	{
				},
				"uris":	{
					"bitmap":	{
						"values":	["tex/grain.png"]
					}
				},
				"booleans":	{
				},
				"integers":	{
				},
				"scalars":	{
				},
				"colors":	{
				},
				"textures":	{
				},
				"choicelists":	{
				},
				"uuids":	{
				},
				"references":	{
				}
			}
		}
	}
})";

TEST_F(MaterialJson, PrintsEveryGroupByteForByteInAnyLocale) {
    // With this folder the relative uri resolves to L:/tex/grain.png, while the document keeps it
    // as written.
    auto& resolver = assets::GetIAssetLibraryManager()->GetPathResolver();
    resolver.AddSearchFolder("L:/");
    resolver.AddImage("L:/tex/grain.png", {{}});
    const auto grain = AssetBuilder(part_, "Grain", "Bitmap").AddBitmap("tex/grain.png").Asset();
    AssetBuilder oak(part_, "Oak", assets::IAssetDefinition{"Wood", "GenericSchema", {"oak", ""}, {}});
    // Added in a different order from that of the groups, so the print cannot just follow
    // insertion. Empty strings and uris are dropped but an empty uuid stays, and of the three uri
    // values only the first that is not empty is printed. The grain asset is connected twice yet
    // written once, as "1".
    oak.Add("parent", kReference)
        .Add("origin", Property::IUuidValue{{"", "A-1"}})
        .Add("note", Property::IStringValue{{"2\" \\ \t\x01", "", "Eiche geölt"}})
        .Add("finish", Property::IChoiceListValue{{7}})
        .AddConnected("bump", kTexture, {grain})
        .AddConnected("diffuse", Property::IColorValue{{{1, 0.5, 0.25, 1}, {0, 0, 0, 0.125}}}, {grain})
        .Add("depth", Property::IScalarValue{{0.5, 2, 2.5e-7}, assets::Unit::kInch})
        .Add("rings", Property::IIntegerValue{{-3, 40}})
        .Add("sides", Property::IBooleanValue{{true, false, true}})
        .Add("swatch", Property::IUriValue{{"", R"(C:\maps\swatch.png)", "second.png"}}, Property::kDataFile)
        .Add("blank", Property::IStringValue{{"", ""}})
        .Add("left out as internal", Property::IIntegerValue{{1}}, Property::kInternal)
        .Add("left out as binary", Property::NoValue{assets::PropertyType::kBinary})
        .Add("left out as unknown", Property::NoValue{assets::PropertyType{13}});

    const Json record = RecordOf(oak.Asset());

    EXPECT_EQ(record["assetId"].AsString(), "0");
    EXPECT_EQ(record["document"].AsString(), kOakDocument);
    EXPECT_THAT(FilesOf(record), ElementsAre(R"(Oak\1\swatch.png <- C:\maps\swatch.png (absolute))",
                                             "tex/grain.png <- L:/tex/grain.png"));

    // From here on the decimal separator is a comma, so a print that followed the locale would
    // give 0,500000 and break the JSON.
    const DecimalCommaLocale locale;
    EXPECT_EQ(RecordOf(oak.Asset())["document"].AsString(), kOakDocument);
}

// Whole numbers print without decimals, even 1e10, which exceeds 32 bits. Others get six decimals
// between the limits the rows pin: 1e-6 is still fixed and 9e-7 is not, 999999999.5 is fixed and
// 1000000000.5 is not. JSON has no NaN or infinity, hence null.
TEST_F(MaterialJson, NumbersPrintByTheirSizeAndStayJson) {
    using Limits = std::numeric_limits<double>;
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},
        {-1e-17, "0"},
        {-2147483648.0, "-2147483648"},
        {1e10, "10000000000"},
        {-1.5, "-1.500000"},
        {1e-6, "0.000001"},
        {-9e-7, "-9.000000e-07"},
        {999999999.5, "999999999.500000"},
        {1000000000.5, "1.000000e+09"},
        {Limits::quiet_NaN(), "null"},
        {-Limits::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(JsonNode::Number(value).Print(), text);
}

TEST_F(MaterialJson, SchemaNamesAndUnitCodesBecomeTexts) {
    // "MetalSchemaSchema" loses both endings, and a name without the ending yields an empty text
    // just like one that starts with it.
    const std::pair<const char*, const char*> schemas[] = {
        {"MetalSchemaSchema", "Metal"}, {"HemisphericalSchema", "Clouds"}, {"SchemaOfOld", ""}, {"Metal", ""}};
    for (const auto& [schema, text] : schemas) {
        const AssetBuilder asset(part_, "A", assets::IAssetDefinition{.schemaName = schema});
        EXPECT_EQ(MaterialsOf(asset)["0"]["definition"].AsString(), text) << schema;
    }

    const std::pair<unsigned, const char*> units[] = {{0x2001, "m"},    {0x2009, "km"}, {0x200D, "cm"},
                                                      {0x200E, "mm"},   {0x2016, "in"}, {0x2017, "ft"},
                                                      {0x201D, "yard"}, {0x2021, "mi"}, {0x2002, ""}};
    for (const auto& [code, text] : units) {
        const auto asset = NewAsset("A").Add("size", Property::IScalarValue{{1}, assets::Unit{code}});
        EXPECT_EQ(MaterialsOf(asset)["0"]["properties"]["scalars"]["size"]["units"].AsString(), text);
    }
}

// D:\a.png occurs twice and gets the numbers 1 and 2, whereas lost.png is listed once. The
// separator before the file name is kept, as in Oak\3/b.png. The list is not in order of
// occurrence: D:d.png comes fifth but is listed first, with its uri unchanged. The web link stays
// out of the list.
TEST_F(MaterialJson, AbsoluteUrisAreNumberedAtEachOccurrenceAndRelativeOnesListedOnce) {
    AssetBuilder oak = NewAsset("Oak");
    for (const char* uri :
         {R"(D:\a.png)", R"(D:\a.png)", R"(/maps\old/b.png)", R"(\\server\c.png)", "D:d.png", "lost.png", "lost.png"}) {
        oak.AddBitmap(uri);
    }
    oak.Add("link", Property::IUriValue{{"https://example.com/oak"}});

    const Json record = RecordOf(oak.Asset());

    EXPECT_THAT(FilesOf(record),
                ElementsAre("D:d.png <- D:d.png (absolute)", R"(Oak\1\a.png <- D:\a.png (absolute))",
                            R"(Oak\2\a.png <- D:\a.png (absolute))", R"(Oak\3/b.png <- /maps\old/b.png (absolute))",
                            R"(Oak\4\c.png <- \\server\c.png (absolute))", "lost.png <- "));
    EXPECT_EQ(MaterialsOf(oak)["0"]["properties"]["uris"]["link"]["values"][0].AsString(), "https://example.com/oak");
}

TEST_F(MaterialJson, AssetsAreNumberedDepthFirstAndListedInByteOrder) {
    const auto named = [&](const std::string& tag) { return AssetBuilder(part_, tag, tag); };
    AssetBuilder root = named("root");
    root.AddConnected("first", kTexture,
                      {named("child").AddConnected("map", kTexture, {named("deep").Asset()}).Asset()});
    for (const std::string tag : {"c", "d", "e", "f", "g", "h", "i", "last"}) {
        root.AddConnected(tag, kTexture, {named(tag).Asset()});
    }

    std::vector<std::string> tags;
    for (const Json& material : MaterialsOf(root).Items()) tags.push_back(material["tag"].AsString());

    // Depth first, child is 1, deep 2, c to i are 3 to 9 and last is 10. The keys sort as texts,
    // so "10" stands between "1" and "2" and last follows child.
    EXPECT_THAT(tags, ElementsAre("root", "child", "last", "deep", "c", "d", "e", "f", "g", "h", "i"));
}

TEST_F(MaterialJson, ACycleEndsAtTheAssetBeingWrittenAndABrokenConnectionIsAnEmptyId) {
    AssetBuilder root = NewAsset("Root");
    const auto damaged = AssetBuilder(part_, "Damaged", std::nullopt).Asset();
    const auto loop = NewAsset("Loop").AddConnected("back", kReference, {root.Asset()}).Asset();
    // Closes the cycle, as loop already refers back to root. The three broken entries become empty
    // ids but use up two numbers between them, so loop is "3". Root is still being written when it
    // is met again, so its "0" is given instead of a second copy.
    root.AddConnected("maps", kTexture, {FBxLumoraAssetPtr(), damaged, damaged, loop, root.Asset()});

    const Json materials = MaterialsOf(root);

    EXPECT_EQ(materials.Size(), 2U);
    EXPECT_EQ(materials["0"]["properties"]["textures"]["maps"]["connections"],
              Json::Parse(R"(["", "", "", "3", "0"])"));
    EXPECT_EQ(materials["3"]["properties"]["references"]["back"]["connections"], Json::Parse(R"(["0"])"));
}

TEST_F(MaterialJson, AChainOfConnectedAssetsIsWrittenWithinASmallStack) {
    // At one call level per link, a stack of 1 MiB would leave about 52 bytes for each, so the
    // writing cannot recurse along the chain.
    constexpr int kLinks = 20000;
    FBxLumoraAssetPtr chain = NewAsset("End").Asset();
    // Built from the far end, so the link made last is asset 0 and "End" is asset 20000.
    for (int link = 0; link < kLinks; ++link) chain = NewAsset("Link").AddConnected("next", kTexture, {chain}).Asset();
    const auto style = samples::Shading(part_, L"Layered", {});
    style->SetLumoraAsset(chain);
    part_.Colour(style);
    const Graph graph = Produce(part_);

    constexpr std::size_t kMegabyte = 1 << 20;
    for (const std::size_t stack : {kMegabyte, 8 * kMegabyte}) {
        // Written by the other thread and read here without a lock, which works because
        // RunOnStackOf joins before returning.
        Json record;
        RunOnStackOf(stack, [&] {
            record = DataOf(graph.Only<KVX::ILumoraRenderStyle>(), kLumoraVisualMaterial2JSONExtensionDataTypeId);
        });

        const Json materials = Json::Parse(record["document"].AsString())["materials"];
        ASSERT_EQ(materials.Size(), kLinks + 1U) << stack;
        EXPECT_EQ(materials["0"]["properties"]["textures"]["next"]["connections"], Json::Parse(R"(["1"])"));
        EXPECT_EQ(materials["19999"]["properties"]["textures"]["next"]["connections"], Json::Parse(R"(["20000"])"));
        EXPECT_EQ(materials["20000"]["tag"].AsString(), "Generic");
        EXPECT_EQ(materials["20000"]["properties"]["textures"].Size(), 0U);
    }
}

TEST_F(MaterialJson, NothingIsFilledWithoutAnAssetADefinitionOrALibrary) {
    EXPECT_TRUE(RecordOf(FBxLumoraAssetPtr()).IsNull());
    EXPECT_TRUE(RecordOf(AssetBuilder(part_, "Damaged", std::nullopt).Asset()).IsNull());

    // Comes last because what follows runs without the library. The asset has a definition, so the
    // null record is down to the missing library.
    assets::UninstallAssetLibrary();
    EXPECT_TRUE(RecordOf(NewAsset("Sound").Asset()).IsNull());
}

}  // namespace
