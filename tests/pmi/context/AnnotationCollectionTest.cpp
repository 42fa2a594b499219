#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "builders/DesignViewBuilder.h"
#include "builders/SketchBuilder.h"
#include "builders/WorkFeatures.h"
#include "host/annotation/DUx3DDimension.h"
#include "host/annotation/DUxStandardManager.h"
#include "kvx/api/IView.h"
#include "kvx/pmi/DimensioningStandardExtensionData.h"
#include "pmi/AnnotatedPart.h"
#include "pmi/context/AnnotationCollection.h"

namespace {

using enum DUx3daType;
using KVX::IAnnotationCallout;
using samples::AnnotationBuilder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Collecting : public AnnotatedPart {
protected:
    Names Callouts() { return LocalIds(Produce(part_, WithPmi()).All<IAnnotationCallout>()); }

    AnnotationBuilder AddDimension(bool absorbed, DUxLengthUnit unit = DUxLengthUnit::kMillimetre) {
        FWxSceneDoc& document = part_;
        const auto state = document.NewNode<DUxDimensionState>();
        state->Edit().flags = absorbed ? DUxDimensionState::kAbsorbed : 0;
        const auto style = document.GetRSeDb().New<DUxDimensionStyle>(unit);
        const auto dimension = document.NewNode<DUx3DDimension>(kDiameterDimension);
        dimension->SetState(state);
        dimension->SetStyleWrapper(DUxDimensionStyleWrapper(document, style));
        return AnnotationBuilder::Show(dimension);
    }
};

TEST_F(Collecting, DatumsAndLabelsComeFirstInReverseWhileIdsFollowTheScene) {
    for (const DUx3daType type : {kDatumIdentifier, kLinearDimension, kDatumIdentifier, kNote, kLabel, kNote}) {
        Add(type);
    }

    EXPECT_THAT(Callouts(), ElementsAre("label1", "datum2", "datum1", "linear dimension1", "note1", "note2"));
}

TEST_F(Collecting, TheTypeCodeNamesTheKind) {
    const std::vector<std::pair<int, std::string>> kinds{
        {0, "note"},
        {1, "linear dimension"},
        {2, "angular dimension"},
        {3, "diameter dimension"},
        {4, "radial dimension"},
        {5, "general tolerance"},
        {6, "profile of surface"},
        {7, "weld symbol"},
        {10, "note"},
        {13, "note"},
        {14, "general note"},
        {16, "note"},
        {-1, "note"},
    };
    Names labels;
    for (const auto& [code, label] : kinds) {
        Add(static_cast<DUx3daType>(code));
        labels.push_back(label);
    }

    EXPECT_EQ(Produce(part_, WithPmi()).Labels<IAnnotationCallout>(), labels);
}

TEST_F(Collecting, CalloutsStandBetweenSketchesAndWorkFeaturesAndNeedPmiAndBreps) {
    samples::AddWorkPoint(part_, L"Point", {});
    Add();
    samples::SketchBuilder(part_, L"Sketch").Line({0, 0}, {1, 0});
    const auto children = [&](SourceGeometryOptionsEnum geometry, bool pmi) {
        const Graph graph = Produce(
            part_, {.geometry = geometry, .filter = {.sketches = true, .pmiAndViews = pmi, .workPoints = true}});
        return Graph::LabelsOf(graph.Children(graph.Root<KVX::IPart>()));
    };

    EXPECT_THAT(children(SourceGeometryOptionsEnum::kBreps, true), ElementsAre("Solid1", "Sketch", "note", "Point"));
    EXPECT_THAT(children(SourceGeometryOptionsEnum::kBreps, false), ElementsAre("Solid1", "Sketch", "Point"));
    EXPECT_THAT(children(SourceGeometryOptionsEnum::kBodyMeshes, true), ElementsAre("Solid1"));
}

TEST_F(Collecting, HiddenAnnotationsAndOtherNodesTakeNoCalloutAndNoName) {
    Add().Hide();
    part_.Document().NewSceneNode<SMxSceneNode>(samples::AnnotationView(part_));
    part_.Document().NewSceneNode<UCx3DAnnotationNode>(samples::AnnotationView(part_));
    Add(kNote, Add<UCx3daCompositeNode>().Hide().Node());
    // What the user's view hides is exported all the same.
    samples::DesignViewBuilder(part_, L"Clean").Hide(Add().Annotation()).Activate();

    EXPECT_THAT(Callouts(), ElementsAre("note1"));
}

TEST_F(Collecting, MembersOfCompositesHaveCalloutsAndMembersOfTextsOnlyNames) {
    const auto outer = Add<UCx3daCompositeNode>().Node();
    Add(kWeldSymbol, outer);
    Add(kRadialDimension, Add<UCx3daCompositeNode>(kNote, outer).Node());
    Add(kWeldSymbol, outer);
    const auto text = Add<UCx3daTextNode>().Node();
    Add(kNote, text);
    Add(kAngularDimension, Add<UCx3daCompositeNode>(kNote, text).Node());
    Add(kNote, text);

    EXPECT_THAT(Callouts(),
                ElementsAre("weld symbol1", "radial dimension1", "weld symbol2", "angular dimension1", "note3"));
    EXPECT_EQ(AnnotationCollection(&part_.Document()).GroupMembers(text).size(), 3);
}

TEST_F(Collecting, AnAnnotationInTwoNodesHasOneCallout) {
    AnnotationBuilder::Show(Add().Annotation());

    EXPECT_THAT(Callouts(), ElementsAre("note2"));
}

TEST_F(Collecting, AFlaggedDimensionIsDrawnByTheAnnotationOnItAndAnyOtherIsItsAnchor) {
    const auto absorbed = AddDimension(true);
    const auto plain = AddDimension(false);
    AddDimension(true);
    const auto first = Add().On(absorbed);
    const auto second = Add().On(first).On(plain);
    for (const auto& annotation : {absorbed, plain, first, second}) annotation.Draw().Line({0, 0, 0}, {1, 0, 0});

    const Graph graph = Produce(part_, WithPmi());
    const auto callouts = graph.All<IAnnotationCallout>();
    const AnnotationCollection collection(&part_.Document());

    ASSERT_THAT(LocalIds(callouts), ElementsAre("diameter dimension2", "diameter dimension3", "note1", "note2"));
    EXPECT_EQ(callouts[2]->ElementCount(), 2);
    EXPECT_EQ(callouts[3]->ElementCount(), 1);
    EXPECT_FALSE(collection.FindAnchorAnnotation(first.Annotation()));
    EXPECT_EQ(collection.FindAnchorAnnotation(second.Annotation()), plain.Annotation());
}

TEST_F(Collecting, TheFirstVisibleDimensionGivesTheLengthUnit) {
    AddDimension(false, DUxLengthUnit::kMetre).Hide();
    AddDimension(false, DUxLengthUnit::kInch);
    AddDimension(false, DUxLengthUnit::kMillimetre);

    EXPECT_EQ(AnnotationCollection(&part_.Document()).DimensionLengthUnit(), KVX::UnitTypeEnum::kInch);
}

TEST_F(Collecting, StaleNodesAreRedrawnFirst) {
    const auto text = Add<UCx3daTextNode>();
    const auto member = Add(kNote, text.Node());
    for (const auto& annotation : {text, member}) {
        annotation.Node()->Invalidate(samples::DisplayListBuilder(part_).Line({0, 0, 0}, {1, 0, 0}).List());
    }

    EXPECT_EQ(Produce(part_, WithPmi()).Only<IAnnotationCallout>().ElementCount(), 2);
}

TEST_F(Collecting, ADesignViewKeepsTheIdThatAnAnnotationWouldHave) {
    Add();
    samples::DesignViewBuilder(part_, L"note1");
    {
        const Production run(part_, WithPmi());
        auto& part = run.Root<KVX::IPart>();
        run.Producer().Dispose(part.ViewSet().At(0));
        EXPECT_EQ(Local(part.Child(1).Id()), "note1~2");
    }
    const Graph graph = Produce(part_, WithPmi());
    EXPECT_THAT(LocalIds(graph.All<KVX::IView>()), ElementsAre("note1"));
    EXPECT_THAT(LocalIds(graph.All<IAnnotationCallout>()), ElementsAre("note1~2"));
}

TEST_F(Collecting, APartWithCalloutsAnswersItsDimensioningStandard) {
    const auto standard = [&](const Settings& settings) {
        const Graph graph = Produce(part_, settings);
        const KVX::Json data = DataOf(graph.Root<KVX::IPart>(),
                                      PMI3DAExtensionData::DimensioningStandardExtensionData::kExtensionDataTypeId);
        return data.IsNull() ? "" : data["standards"].Text().Str();
    };
    const auto follow = [&](DUxStandardType type) {
        part_.Document().SetStandardManager(part_.Document().GetRSeDb().New<DUxStandardManager>(type));
    };

    follow(DUxStandardType::kIso);
    Add().Hide();
    EXPECT_THAT(standard(WithPmi()), IsEmpty());
    Add();
    EXPECT_THAT(standard({}), IsEmpty());

    for (const auto& [type, expected] : {std::pair(DUxStandardType::kAsme, R"(["ASME"])"),
                                         {DUxStandardType::kBsi, R"(["ISO"])"},
                                         {DUxStandardType::kGost, R"(["ISO"])"},
                                         {DUxStandardType::kCustom, R"(["ASME"])"}}) {
        follow(type);
        EXPECT_EQ(standard(WithPmi()), expected) << static_cast<int>(type);
    }

    part_.Document().SetStandardManager({});
    EXPECT_THAT(standard(WithPmi()), IsEmpty());
}

}  // namespace
