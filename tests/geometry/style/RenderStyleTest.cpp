/*
 * Checks how colours, line styles and host appearances become render styles, and how faces, items
 * and parts refer to them. Styles are registered under an id in the current run, so tests that
 * call the creation functions directly first open a Production and then load the style by the id
 * they got back. Other tests colour a part, produce it and inspect the resulting graph.
 * Appearances with and without textures answer differently, and shared textures are registered
 * when a consumer asks for them by type id.
 */
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "geometry/style/FaceStyles.h"
#include "geometry/style/ItemStyles.h"
#include "geometry/style/NamedStyle.h"
#include "geometry/style/StyleCreation.h"
#include "host/scene/SMxColorPrimAttr.h"
#include "host/scene/SMxDisplayList.h"
#include "host/scene/SMxLineStylePrimAttr.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IInstance.h"
#include "kvx/api/IPart.h"
#include "kvx/api/ITexture.h"
#include "kvx/api/ObjectUtil.h"
#include "kvx/api/StringUtil.h"
#include "kvx/material/ILumoraRenderStyle.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/Graph.h"

namespace {

using KVX::Color;
using KVX::IRenderStyle;
using KVX::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Style = KVX::ILumoraRenderStyle;
using Font = IRenderStyle::CurveStyleFontTypeEnum;
using Pattern = GRxLineStyle::Pattern;

constexpr GRxColor kRed{1, 0, 0, 1};

// Turns a query with an out parameter into an optional, so that one comparison checks both that a
// value is specified and what it is.
template <typename T>
std::optional<T> Ask(const IRenderStyle& style, KVX::IsValueSpecifiedEnum (IRenderStyle::*query)(T&) const) {
    T value{};
    return KVX::IsSpecified((style.*query)(value)) ? std::optional(value) : std::nullopt;
}

// Leaves out the diffuse colour, which styles without other shading values still answer.
void ExpectNoShadingValues(const IRenderStyle& style) {
    EXPECT_FALSE(Ask(style, &IRenderStyle::AmbientColor));
    EXPECT_FALSE(Ask(style, &IRenderStyle::EmissionColor));
    EXPECT_FALSE(Ask(style, &IRenderStyle::SpecularColor));
    EXPECT_FALSE(Ask(style, &IRenderStyle::Shininess));
    EXPECT_FALSE(Ask(style, &IRenderStyle::Transparency));
}

class RenderStyle : public ::testing::Test {
protected:
    /// A black and a white pixel.
    RSeRef<FWxRenderingStyle> Chequer(const std::wstring& name) {
        // The two pixels average to half grey, which the tests expect as 128 in each colour
        // channel.
        return samples::Textured(part_, name, "chequer.png", {{0, 0, 0, 1}, {1, 1, 1, 1}});
    }

    samples::Host host_;
    // Needs host_ to be constructed first. The box gives the part a body and faces that can carry
    // appearances.
    samples::PartBuilder& part_ = host_.NewPart(LR"(C:\work\Block.vkp)").AddBox({1, 1, 1});
};

// 0.5 * 255 is 127.5 and becomes 127, so the fraction is cut and not rounded. Values out of range
// end at 0 or 255 and NaN at 0, whereas the id prints the numbers as given and thus keeps such
// colours apart.
TEST_F(RenderStyle, AColourIsTruncatedAndClampedWhileItsIdKeepsTheValues) {
    using Limits = std::numeric_limits<float>;
    const struct {
        GRxColor given;
        const char* id;
        Color delivered;
    } cases[] = {
        {{1, 0.5F, 0.25F, 0.999F}, "1.000000,0.500000,0.250000,0.999000", {255, 127, 63, 254}},
        {{-2, 1e10F, Limits::quiet_NaN(), Limits::infinity()},
         "-2.000000,10000000000.000000,NAN,INF",
         {0, 255, 0, 255}},
    };
    // Has to exist before the first style is created, as the styles are registered in it.
    const Production run(part_);
    for (const auto& [given, expectedId, delivered] : cases) {
        KVX::UTF8String id;
        CreateColorStyle(given, id);

        EXPECT_EQ(id, expectedId);
        auto& style = run.Load<Style>(id);
        EXPECT_EQ(Ask(style, &IRenderStyle::DiffuseColor), delivered);
        ExpectNoShadingValues(style);
        EXPECT_FALSE(Ask(style, &IRenderStyle::CurveStyleFont));
        EXPECT_FALSE(style.SerializedAsset());
        EXPECT_TRUE(DataOf(style, kNUVXLumoraExtensionDataTypeId).IsNull());
    }
}

// The id is made from the colour alone, so a second line style in the same colour finds the first
// and its font is ignored. Each row uses its own red, 0.1 to 0.6, or it would meet the style of
// the row before.
TEST_F(RenderStyle, TheFirstLineStyleOfAColourDecidesItsCurveFont) {
    const Production run(part_);
    const std::pair<int, unsigned> fontOfPattern[] = {{1, 0}, {2, 2}, {3, 1}, {4, 6}, {5, 9}, {6, 0}};
    for (const auto& [pattern, font] : fontOfPattern) {
        const GRxColor colour{static_cast<float>(pattern) / 10, 0, 0, 1};
        KVX::UTF8String id;
        KVX::UTF8String laterId;
        CreateLineStyle(colour, GRxLineStyle(Pattern{pattern}), id);
        CreateLineStyle(colour, GRxLineStyle(Pattern::kDashDot), laterId);

        EXPECT_EQ(laterId, id);
        EXPECT_EQ(Ask(run.Load<Style>(id), &IRenderStyle::CurveStyleFont), Font{font}) << pattern;
    }
}

// The inner list supplies red and hides the outer blue, but it has no line style, so dash-dot
// still comes from the outer list. Each attribute is searched for separately.
TEST_F(RenderStyle, AnItemTakesEachAttributeFromTheNearestListThatHasIt) {
    RSeDatabase& store = part_.Document().GetRSeDb();
    const auto outer = store.New<SMxDisplayList>();
    const auto inner = store.New<SMxDisplayList>();
    const auto item = store.New<SMxDisplayListItem>();
    outer->Add(inner);
    inner->Add(item);
    outer->GetAttributes(true)->Push(std::make_shared<SMxColorPrimAttr>(GRxColor{0, 0, 1, 1}));
    outer->GetAttributes(true)->Push(std::make_shared<SMxLineStylePrimAttr>(GRxLineStyle(Pattern::kDashDot)));
    inner->GetAttributes(true)->Push(std::make_shared<SMxColorPrimAttr>(kRed));
    const Production run(part_);

    KVX::UTF8String id;
    CreateItemLineStyle(item, id);
    EXPECT_EQ(id, "1.000000,0.000000,0.000000,1.000000");
    EXPECT_EQ(Ask(run.Load<Style>(id), &IRenderStyle::CurveStyleFont), Font::kDashDot);

    // An item in no list falls back to opaque black and a solid line.
    CreateItemLineStyle(store.New<SMxDisplayListItem>(), id);
    EXPECT_EQ(id, "0.000000,0.000000,0.000000,1.000000");
    EXPECT_EQ(Ask(run.Load<Style>(id), &IRenderStyle::CurveStyleFont), Font::kSolid);
}

// Here channels are rounded, unlike those of plain colour styles: an alpha of 0.25 gives 63.75 and
// becomes 64. Transparency repeats the diffuse alpha of 0.25. A shininess of 25 gives 0.5 and one
// of 80 gives 1.0, which fits a scale of 50 capped at 1.
TEST_F(RenderStyle, AnAppearanceWithoutAnAverageColourAnswersTheHostsValuesAsTheyAreNow) {
    GRxMaterial material{.ambient = {0.2F, 0, 0, 1},
                         .diffuse = {0, 0.4F, 0, 0.25F},
                         .specular = {0, 0, 0.6F, 1},
                         .emission = {0.8F, 0.8F, 0, 1},
                         .shininess = 25};
    const auto glass = samples::Shading(part_, L"Glass", material);
    part_.Colour(glass);

    const Graph graph = Produce(part_);

    auto& style = graph.Only<Style>();
    EXPECT_EQ(style.Label(), u"");
    EXPECT_EQ(style.Name(), u"Glass");
    EXPECT_EQ(Ask(style, &IRenderStyle::AmbientColor), Color(51, 0, 0, 255));
    EXPECT_EQ(Ask(style, &IRenderStyle::DiffuseColor), Color(0, 102, 0, 64));
    EXPECT_EQ(Ask(style, &IRenderStyle::SpecularColor), Color(0, 0, 153, 255));
    EXPECT_EQ(Ask(style, &IRenderStyle::EmissionColor), Color(204, 204, 0, 255));
    EXPECT_EQ(Ask(style, &IRenderStyle::Transparency), 0.25);
    EXPECT_EQ(Ask(style, &IRenderStyle::Shininess), 0.5);
    EXPECT_TRUE(DataOf(style, kLumoraIDExtensionDataTypeId).IsNull());
    EXPECT_TRUE(DataOf(style, kLumoraVisualMaterial2JSONExtensionDataTypeId).IsNull());
    EXPECT_EQ(DataOf(style, kNUVXLumoraExtensionDataTypeId)["blobs"].Size(), 0U);

    // The style reads the host's appearance at each question, so a change made after production is
    // visible in it.
    material.shininess = 80;
    glass->SetRenderAttributes(material);
    EXPECT_EQ(Ask(style, &IRenderStyle::Shininess), 1.0);
}

TEST_F(RenderStyle, ATexturedAppearanceAnswersItsAverageColourAndKeepsItsAsset) {
    const auto chequer = Chequer(L"Chequer");
    // The id prints the guid as four 32-bit numbers in memory order. Data2 and Data3 share the
    // second one: 2 * 65536 + 1 is 131073. In the last, the byte 1 in second place counts 256.
    const UTxGUID guid(GUID{0xFFFFFFFF, 1, 2, {3, 0, 0, 0, 0, 1, 0, 0}});
    chequer->SetLumoraAssetGUID(guid);
    part_.Colour(chequer);
    samples::SetAssetBlob(part_, {0x01, 0xAB});
    {
        const Graph graph = Produce(part_);

        auto& style = graph.Only<Style>();
        EXPECT_EQ(style.Id(), "LUMORAGUID_4294967295_131073_3_256");
        EXPECT_EQ(Ask(style, &IRenderStyle::DiffuseColor), Color(128, 128, 128, 255));
        ExpectNoShadingValues(style);
        // No consumer type was requested here, so the image is not registered as a texture and
        // travels in the serialised asset instead.
        EXPECT_THAT(graph.All<KVX::ITexture>(), IsEmpty());
        EXPECT_EQ(Json::Parse(style.SerializedAsset().value())["images"]["diffuse"].Size(), 2U);

        EXPECT_EQ(DataOf(style, kLumoraIDExtensionDataTypeId)["assetId"].AsString(), "Library-Chequer");
        EXPECT_EQ(DataOf(style, kLumoraVisualMaterial2JSONExtensionDataTypeId)["files"][0]["path"].AsString(),
                  R"(C:\Library\Maps\chequer.png)");
        const Json packed = DataOf(style, kNUVXLumoraExtensionDataTypeId);
        // The two blob bytes are written as lower-case hex digits.
        EXPECT_EQ(packed["blobs"], Json::Parse(R"(["01ab"])"));
        EXPECT_EQ(packed["assets"][0], Json::Object({{"styleId", style.Id()},
                                                     {"assetId", "Library-Chequer"},
                                                     {"name", "Chequer"},
                                                     {"guid", guid.GetName()},
                                                     {"referenceLabel", "Sample Library"}}));
        EXPECT_TRUE(DataOf(style, kPhysicalMaterialExtensionDataTypeId).IsNull());
    }
    EXPECT_FALSE(Produce(part_, {.off = {&Options::SetEmbedLumoraAssetTextures}}).Only<Style>().SerializedAsset());
}

// Two appearances with different names use the same image file. Both styles are kept, but they
// refer to one texture, and the part lists it once.
TEST_F(RenderStyle, CommonTexturesAreRegisteredOncePerImage) {
    part_.Colour(Chequer(L"Tiles")).Body(0).FaceColour(0, Chequer(L"Board"));

    const Graph graph = Produce(part_, {.typeIds = {kCommonTextureConsumerTypeId}});

    const auto& texture = graph.Only<KVX::ITexture>();
    EXPECT_EQ(texture.ImagePath(), uR"(C:\Library\Maps\chequer.png)");
    EXPECT_THAT(graph.Root<KVX::IPart>().TextureSet(), ElementsAre(texture.Id()));
    EXPECT_THAT(graph.Labels<IRenderStyle>(), ElementsAre("Tiles", "Board"));
    for (const IRenderStyle* style : graph.All<IRenderStyle>()) {
        EXPECT_EQ(Ask(*style, &IRenderStyle::DiffuseTexture), texture.Id());
        EXPECT_EQ(Ask(*style, &IRenderStyle::DiffuseColor), Color(128, 128, 128, 255));
    }
}

TEST_F(RenderStyle, EveryPartThatShowsACommonTextureListsItWhoeverMadeTheStyle) {
    // The view of the first body makes the style before any part's geometry does.
    samples::DesignViewBuilder(part_, L"Review").Colour(part_.Body(0).Node(), Chequer(L"Tiles"));
    part_.AddBox({1, 1, 1}).Body(1).Colour(Chequer(L"Tiles"));
    auto& other = host_.NewPart(LR"(C:\work\Other.vkp)").AddBox({1, 1, 1});
    // A different document and different pixels, but the same appearance name and image file, so
    // it leads to the same texture.
    other.Body(0).FaceColour(0, samples::Textured(other, L"Tiles", "chequer.png", {{0, 0, 0, 1}}));
    auto& frame = host_.NewAssembly(LR"(C:\work\Frame.vka)").Place(part_).Place(other);
    const Production run(frame, {.filter = {.pmiAndViews = true}, .typeIds = {kCommonTextureConsumerTypeId}});
    const auto texturesOfPart = [&](std::size_t index) {
        const auto& instance = run.Load<KVX::IInstance>(run.Root<KVX::IAssembly>().Child(index).Id());
        auto& part = run.Load<KVX::IPart>(instance.ChildId().Id());
        // Called for its effect alone, as the result is dropped; the texture set is read after the
        // part's children have been asked for.
        KVX::ObjectUtil::ChildIds(part);
        return part.TextureSet();
    };

    const KVX::IdSet textures = texturesOfPart(0);
    ASSERT_EQ(textures.Size(), 1U);
    // The first part's texture is disposed before the second part is asked, and that part must
    // still list the same id.
    run.Producer().Dispose(textures.At(0));

    EXPECT_EQ(texturesOfPart(1), textures);
    run.Check();
}

// Covers an appearance that claims textures but has no asset, one whose image has no pixels, and a
// plain colour. A missing texture must not cost the style itself.
TEST_F(RenderStyle, AnAppearanceThatYieldsNoCommonTextureStillLoads) {
    const auto withoutAsset = samples::Shading(part_, L"No asset", {});
    withoutAsset->SetUsesTextures(true);
    part_.Body(0)
        .FaceColour(0, withoutAsset)
        .FaceColour(1, samples::Textured(part_, L"Lost image", "lost.png", {}))
        .FaceColour(2, samples::Colour(part_, L"Plain", kRed));

    const Graph graph = Produce(part_, {.typeIds = {kCommonTextureConsumerTypeId}});

    std::vector<KVX::UTF16String> names;
    for (const Style* style : graph.All<Style>()) names.push_back(style->Name());
    EXPECT_THAT(names, ElementsAre(u"No asset", u"Lost image", u"Plain"));
    EXPECT_THAT(graph.All<KVX::ITexture>(), IsEmpty());
}

// The return value tells whether a style was newly made, not whether the id is usable: the second
// copy returns false and still fills in an id that loads the first object. A null appearance also
// returns false but leaves the id untouched.
TEST_F(RenderStyle, TheCopiesOfAnAppearanceInTwoDocumentsAreOneStyle) {
    const auto here = samples::Colour(part_, L"Red", kRed);
    const auto there = samples::Colour(host_.NewPart(LR"(C:\work\Other.vkp)"), L"Red", kRed);
    const Production run(part_);
    KVX::UTF8String id = "untouched";
    KVX::UTF8String otherId;

    EXPECT_FALSE(CreateRenderingStyle(nullptr, id, nullptr));
    EXPECT_EQ(id, "untouched");
    EXPECT_TRUE(CreateRenderingStyle(here.GetTarget(), id, nullptr));
    const KVX::IObject* first = &run.Load(id);
    EXPECT_FALSE(CreateRenderingStyle(there.GetTarget(), otherId, nullptr));
    EXPECT_EQ(&run.Load(otherId), first);
}

// The colour text joins the truncated channels, so 1, 0.5, 0, 1 gives 255, 127, 0, 255, followed
// by "#" where there is no font. The line style ends in its font number 9 instead. The appearance
// uses its guid, which is set to a fixed value so that the key is known.
TEST_F(RenderStyle, ChangeKeysHashTheColourAndFontOrTheAssetGuid) {
    using KVX::StringUtil::AStringToSHA1;
    const auto red = samples::Colour(part_, L"Red", kRed);
    red->SetLumoraAssetGUID(UTxGUID(GUID{.Data1 = 1}));
    const Production run(part_);
    KVX::UTF8String colour;
    KVX::UTF8String line;
    KVX::UTF8String appearance;
    CreateColorStyle({1, 0.5F, 0, 1}, colour);
    CreateLineStyle(kRed, GRxLineStyle(Pattern::kDashDotDot), line);
    CreateRenderingStyle(red.GetTarget(), appearance, nullptr);

    EXPECT_EQ(ChangeKeyOf(run.Load(colour)), AStringToSHA1("2551270255#"));
    EXPECT_EQ(ChangeKeyOf(run.Load(line)), AStringToSHA1("255002559"));
    EXPECT_EQ(ChangeKeyOf(run.Load(appearance)), AStringToSHA1("BAAAAAAAAAAAAAAAAAAAAAAAAA"));
    // Snapshots of the first version get an empty key.
    for (const auto& id : {colour, appearance}) {
        EXPECT_EQ(ChangeKeyOf(run.Load(id), KVX::SnapshotVersionEnum::kVersion1), "");
    }
}

TEST_F(RenderStyle, AFaceTakesItsOwnStyleElseTheDefaultsElseKeepsWhatItHad) {
    part_.Body(0).FaceColour(4, samples::Colour(part_, L"Red", kRed));
    BODY& box = part_.Body(0).Shape();
    const Production run(part_);
    KVX::IdSet sink;
    // Starts from a set that already holds "before", so the result shows whether it was replaced
    // or left alone. A null face, or a face with neither its own style nor a default, leaves it; a
    // default replaces it.
    const auto stylesOf = [&](FACE* face, const KVX::IdSet& defaults) {
        KVX::IdSet out{"before"};
        AddFaceColorStyle(MIxSynchronizedDualCurrency(face), defaults, sink, &part_.Document(), out, nullptr);
        return out;
    };

    EXPECT_THAT(stylesOf(nullptr, {"default"}), ElementsAre("before"));
    EXPECT_THAT(stylesOf(&box.Face(0), {}), ElementsAre("before"));
    EXPECT_THAT(stylesOf(&box.Face(0), {"default"}), ElementsAre("default"));
    // Defaults are not collected in the sink; a face's own style is.
    EXPECT_EQ(sink, KVX::IdSet());
    const KVX::IdSet own = stylesOf(&box.Face(4), {"default"});
    EXPECT_EQ(run.Load<Style>(own.At(0)).Name(), u"Red");

    KVX::SubEntityToStylesMap map;
    // Lists faces with a style of their own, so just one of the box's faces appears, keyed by its
    // index as text.
    AddFaceColorAttributes(&box, "brep", map, sink, nullptr, &part_.Document());
    ASSERT_EQ(map.Size(), 1U);
    EXPECT_EQ(map.At(0).id, "4");
    EXPECT_EQ(map.At(0).value, own);
    EXPECT_EQ(sink, own);
}

// A lookup by name returns the existing appearance and ignores the material passed in, so "Scan"
// stays red when blue is given. Without a name the material decides: the same red finds the
// earlier one, while blue gets another guid.
TEST_F(RenderStyle, AMissingAppearanceIsAddedOnceAndUnnamedOnesStayApart) {
    const GRxMaterial red{.diffuse = kRed};
    const GRxMaterial blue{.diffuse = {0, 0, 1, 1}};
    // With no appearance of that name and no material to make one from, the result is null.
    EXPECT_EQ(FindOrAddNamedStyle(part_, L"Scan", nullptr, L"Scan"), nullptr);

    const FWxRenderingStyle* scan = FindOrAddNamedStyle(part_, L"Scan", &red, L"Scan");
    EXPECT_EQ(FindOrAddNamedStyle(part_, L"Scan", &blue, L"Scan"), scan);
    EXPECT_EQ(scan->GetRenderAttributes().diffuse, kRed);

    const FWxRenderingStyle* unnamed = FindOrAddNamedStyle(part_, L"", &red, L"");
    EXPECT_EQ(FindOrAddNamedStyle(part_, L"", &red, L""), unnamed);
    EXPECT_NE(FindOrAddNamedStyle(part_, L"", &blue, L"")->GetLumoraAssetGUID(), unnamed->GetLumoraAssetGUID());
}

}  // namespace
