#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/SemanticAnnotations.h"
#include "builders/Shapes.h"
#include "builders/SketchBuilder.h"
#include "geometry/brep/VelkorBrep.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IBrep.h"
#include "kvx/api/IInstance.h"
#include "kvx/api/ISketch.h"
#include "kvx/brep/BRKUtil.h"
#include "kvx/pmi/TargetedObjectExtensionData.h"
#include "pmi/AnnotatedPart.h"
#include "pmi/context/VelkorPMIContext.h"
#include "producer/core/CurrentRun.h"
#include "structure/part/VelkorPart.h"
#include "support/SemanticModel.h"

namespace {

using samples::AnnotationBuilder;
using samples::kLeftFace;
using samples::kTopFace;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

constexpr const char* kGuidText = "[A-Za-z0-9]{26}";

std::string AttachedName(const ENTITY& entity) {
    KVX::UTF8String scope;
    KVX::UTF8String name;
    KVX::BRKUtil::EntityDxid(&entity, scope, name);
    return name.Str();
}

bool IsTargeted(KVX::IObject& brep) {
    return !DataOf(brep, PMI3DAExtensionData::TargetedObjectExtensionData::kExtensionDataTypeId).IsNull();
}

/// Plain annotations do not show their targets to a consumer, so most of these tests ask a context of their own.
class Targets : public AnnotatedPart {
protected:
    void Build(const std::vector<VelkorBrep*>& breps) {
        context_ = std::make_shared<VelkorPMIContext>(&part_.Document(), std::weak_ptr<VelkorDesignViewSet>(),
                                                      KVX::IdSet(), /*sketchCurves=*/nullptr);
        context_->CollectAnnotations();
        for (const VelkorBrep* brep : breps) context_->NameBrepEntities(*brep);
        context_->EnsureAnnotationsBuilt("Part");
    }

    /// The path and the entity name of a target, joined by spaces.
    std::string Describe(const KVX::UTF8String& aspectId) const {
        const auto paths = context_->Registry().PathsOf({&aspectId, 1});
        const KVX::Json target = paths.begin()->ToJson();
        std::string text;
        for (const KVX::Json& id : target["path"].Items()) text += id.AsString() + " ";
        return text + target["entity"].AsString();
    }

    Names TargetsOf(const AnnotationBuilder& annotation) const {
        Names targets;
        for (const auto& id : context_->SemanticTargets(annotation.Annotation())) targets.push_back(Describe(id));
        return targets;
    }

    // Frames show a consumer what they apply to.

    inline static const Settings kSketchesAndPmi{.filter = {.sketches = true, .pmiAndViews = true}};

    static void AddFrameOnASketchCurve(FWxSceneDoc& document) {
        samples::AddFrame(document)
            .Row(DUxCharacteristic::kFlatness, 0.01)
            .On(samples::SketchBuilder(document, L"Outline").Line({0, 0}, {1, 0}).ReferToLastCurve());
    }

    /// Makes the children of the part up to its first sketch, and not its callouts, which come after the sketches.
    static KVX::ISketch& FirstSketchOf(const Production& run, KVX::IPart& part) {
        for (std::size_t index = 0;; ++index) {
            if (auto* sketch = dynamic_cast<KVX::ISketch*>(&run.Load(part.Child(index).Id()))) return *sketch;
        }
    }

    /// Makes every child of the part.
    static std::vector<KVX::IAnnotationCallout*> CalloutsOf(const Production& run, KVX::IPart& part) {
        std::vector<KVX::IAnnotationCallout*> callouts;
        for (std::size_t index = 0; index < part.ChildCount(); ++index) {
            if (auto* callout = dynamic_cast<KVX::IAnnotationCallout*>(&run.Load(part.Child(index).Id()))) {
                callouts.push_back(callout);
            }
        }
        return callouts;
    }

    /// The ids that lead to what the one tolerance of the callouts applies to; none when it applies to nothing.
    static Names TolerancedPath(const std::vector<KVX::IAnnotationCallout*>& callouts) {
        SemanticModel semantics;
        for (KVX::IAnnotationCallout* callout : callouts) semantics.Add(*callout);
        const KVX::Json tolerance = semantics.Only("GeometricTolerance");
        Names path;
        if (!tolerance.Has("tolerancedId")) return path;
        for (const KVX::Json& id : semantics.Follow(tolerance["tolerancedId"])["items"][0]["path"].Items()) {
            path.push_back(id.AsString());
        }
        return path;
    }

    std::shared_ptr<VelkorPMIContext> context_;
};

TEST_F(Targets, EntitiesGoByTheirBrepAndTheirPositionInItsBody) {
    const auto pin = part_.AddSolid(L"Pin", samples::Cylinder(1, 2));
    const auto many = Add().On(EdgeOf(box_, 11)).On(AxisOf(pin, 0)).On(VertexOf(box_, 7)).On(FaceOf(box_, kTopFace));
    const auto twice = Add().On(FaceOf(pin, 0)).On(AxisOf(pin, 0));
    const auto text = Add<UCx3daTextNode>();
    const auto member = Add(DUx3daType::kNote, text.Node()).On(FaceOf(box_, kLeftFace));
    const auto nested = Add(DUx3daType::kNote, Add<UCx3daCompositeNode>(DUx3daType::kNote, text.Node()).Node());
    nested.On(EdgeOf(pin, 1));

    const Graph graph = Produce(part_);
    const auto breps = graph.All<VelkorBrep>();
    Build(breps);

    const std::string boxId = breps.at(0)->Id().Str();
    const std::string pinId = breps.at(1)->Id().Str();
    EXPECT_THAT(TargetsOf(many),
                ElementsAre(boxId + " Edge11", pinId + " Face0", boxId + " Vertex7", boxId + " Face5"));
    EXPECT_THAT(TargetsOf(twice), ElementsAre(pinId + " Face0"));
    EXPECT_THAT(TargetsOf(member), ElementsAre(boxId + " Face0"));
    EXPECT_THAT(TargetsOf(nested), ElementsAre(pinId + " Edge1"));
    EXPECT_EQ(context_->SemanticTargets(many.Annotation())[1], context_->SemanticTargets(twice.Annotation())[0]);
}

TEST_F(Targets, AnchorsThatLeadToNoEntityOfTheirOwnGiveNone) {
    FWxSceneDoc& document = part_;
    const NMxName vanished{1, 99};
    const auto lost = Add()
                          .On(document.NewNode<RDxBoundedFaceGeometryId>(box_.Node(), vanished))
                          .On(document.NewNode<RDxFaceBoundedAxisId>(box_.Node(), vanished));

    const auto unconstrained = Add();
    const auto anchorPoint = document.NewNode<DUx3daAnchorPoint>();
    document.GetFragment().AddDependency(anchorPoint, FaceOf(box_, kTopFace));
    unconstrained.Annotation()->AddAnchorPoint(anchorPoint);

    const auto other = Add();
    document.GetFragment().AddDependency(other.Annotation(), FaceOf(box_, kTopFace));
    const auto attached = Add().On(other);

    // The anchor leads to a face by a way of its own too, but the other annotation's point comes first.
    const auto late = Add().On(other);
    const auto copier = document.GetFragment().GetImmediateDependencies(late.Annotation()->GetAnchorPoints().back());
    document.GetFragment().AddDependency(copier.front(), samples::NewDependent<RDxPoint3>(FaceOf(box_, kLeftFace)));

    const Graph graph = Produce(part_);
    Build(graph.All<VelkorBrep>());

    for (const auto& annotation : {lost, unconstrained, attached, late}) EXPECT_THAT(TargetsOf(annotation), IsEmpty());
}

TEST_F(Targets, ALaterAnchorTakesWhatAnEarlierOneLeft) {
    // The first anchor leads to two faces and takes the nearer; the second leads to that one again.
    const auto note = Add().On(FaceOf(box_, kTopFace));
    part_.Document().GetFragment().AddDependency(note.Annotation()->GetAnchorPoints().back(), FaceOf(box_, kLeftFace));
    note.On(FaceOf(box_, kLeftFace));

    const Graph graph = Produce(part_);
    const auto breps = graph.All<VelkorBrep>();
    Build(breps);

    const std::string boxId = breps.at(0)->Id().Str();
    EXPECT_THAT(TargetsOf(note), ElementsAre(boxId + " Face0", boxId + " Face5"));
}

TEST_F(Targets, ASketchCurveIsATargetOnceItHasBeenDelivered) {
    AddFrameOnASketchCurve(part_);
    for (const bool delivered : {true, false}) {
        SCOPED_TRACE(delivered ? "delivered" : "not delivered");
        const Production run(part_, kSketchesAndPmi);
        auto& part = run.Root<KVX::IPart>();
        KVX::ISketch& sketch = FirstSketchOf(run, part);
        const KVX::IdSet curves = delivered ? sketch.Curves() : KVX::IdSet();
        const Names path = TolerancedPath(CalloutsOf(run, part));
        if (delivered) {
            EXPECT_THAT(path, ElementsAre(sketch.Id().Str(), curves.At(0).Str()));
        } else {
            EXPECT_THAT(path, IsEmpty());
        }
    }
}

TEST_F(Targets, ALeaderTextNamesTheFirstSingleTargetItIsGiven) {
    using enum DUx3daType;
    const auto leader = [&](const wchar_t* text, DUx3daType type, const std::vector<std::size_t>& faces) {
        const auto annotation = samples::AddLeaderText(part_, text, type);
        for (const std::size_t face : faces) annotation.On(FaceOf(box_, face));
    };
    leader(L"X", kWeldSymbol, {0, 1});
    leader(L"X", kSurfaceProfile, {2});
    leader(L"X", kWeldSymbol, {3});
    leader(L"Y", kLabel, {4});
    leader(L"Both", kLabel, {0, 1});
    leader(L"Note", kNote, {5});

    const Graph graph = Produce(part_);
    Build(graph.All<VelkorBrep>());
    const auto named = [&](const wchar_t* name) -> std::string {
        KVX::UTF8String id = "stale";
        if (!context_->FindIdByName(name, id)) return "unknown" + id.Str();
        return id.IsEmpty() ? "nothing" : Describe(id).substr(Describe(id).rfind(' ') + 1);
    };

    EXPECT_THAT((Names{named(L"X"), named(L"Y"), named(L"Both"), named(L"Note"), named(L"x")}),
                ElementsAre("Face2", "Face4", "nothing", "unknown", "unknown"));
}

TEST_F(Targets, OnlyWhatIsTargetedIsMarkedAndNamedInTheKernel) {
    part_.AddBox({1, 1, 1});
    Add().On(FaceOf(box_, kTopFace));
    Add().On(FaceOf(part_.Body(1), kTopFace)).Hide();

    const Graph graph = Produce(part_, WithPmi());
    const auto breps = graph.All<KVX::IBrep>();

    EXPECT_TRUE(IsTargeted(*breps.at(0)));
    EXPECT_FALSE(IsTargeted(*breps.at(1)));
    EXPECT_EQ(AttachedName(box_.Shape()), breps[0]->Id().Str());
    EXPECT_EQ(AttachedName(box_.Shape().Face(kTopFace)), "Face5");
    EXPECT_EQ(AttachedName(box_.Shape().Face(kLeftFace)), "");
}

TEST_F(Targets, BeforeTheBrepsTargetsGoByGuidTextsAndFacesKeepThem) {
    const auto note = Add().On(FaceOf(box_, kTopFace));
    {
        const Production run(part_, WithPmi());
        auto& part = run.Root<KVX::IPart>();
        part.Child(1);
        EXPECT_THAT(AttachedName(box_.Shape()), MatchesRegex(kGuidText));
        EXPECT_FALSE(IsTargeted(run.Load(part.Child(0).Id())));
    }
    const std::string face = AttachedName(box_.Shape().Face(kTopFace));
    EXPECT_THAT(face, MatchesRegex(kGuidText));

    // The body now carries the id of the first run's B-rep, which means nothing in this one.
    const Production run(part_, WithPmi());
    Build({});
    EXPECT_THAT(TargetsOf(note), ElementsAre(MatchesRegex(kGuidText + (" " + face))));

    auto& brep = run.Load<VelkorBrep>(run.Root<KVX::IPart>().Child(0).Id());
    Build({&brep});
    EXPECT_THAT(TargetsOf(note), ElementsAre(brep.Id().Str() + " " + face));
}

TEST_F(Targets, EachOfTwoPartsOfOneDocumentTargetsItsOwnBrep) {
    Add().On(FaceOf(box_, kTopFace));
    const Production run(part_, WithPmi());
    auto& first = run.Root<KVX::IPart>();
    auto& second = Register(std::make_unique<VelkorPart>(&part_.Document(), u"Alias.vkp", false, false, false));
    second.LoadChildren();
    auto& firstBrep = run.Load(first.Child(0).Id());
    auto& secondBrep = run.Load(second.Child(0).Id());

    first.Child(1);
    EXPECT_TRUE(IsTargeted(firstBrep));
    EXPECT_FALSE(IsTargeted(secondBrep));

    second.Child(1);
    EXPECT_TRUE(IsTargeted(secondBrep));
}

TEST_F(Targets, EachOfTwoPartsOfOneDocumentTargetsItsOwnSketchCurve) {
    AddFrameOnASketchCurve(part_);
    samples::AssemblyBuilder& frame = host_.NewAssembly(LR"(C:\work\Frame.vka)");
    frame.Place(part_);
    // The overridden occurrence gets a part object of its own.
    frame.OverrideBody({frame.Add(part_)}, box_, samples::Box({3, 3, 2}));

    // The part that makes its curves first, and whether the other makes them at all.
    const struct {
        std::size_t first;
        bool both;
    } cases[] = {{0, true}, {1, true}, {0, false}};
    for (const auto [first, both] : cases) {
        SCOPED_TRACE(testing::Message() << "part " << first << (both ? " first" : " alone"));
        const Production run(frame, kSketchesAndPmi);
        const auto& root = run.Root<KVX::IAssembly>();
        std::vector<KVX::IPart*> parts;
        std::vector<KVX::ISketch*> sketches;
        for (std::size_t index = 0; index < 2; ++index) {
            parts.push_back(&run.Load<KVX::IPart>(run.Load<KVX::IInstance>(root.Child(index).Id()).ChildId().Id()));
            sketches.push_back(&FirstSketchOf(run, *parts.back()));
        }
        ASSERT_NE(parts[0], parts[1]);
        sketches[first]->Curves();
        if (both) sketches[1 - first]->Curves();

        for (std::size_t index = 0; index < 2; ++index) {
            const Names path = TolerancedPath(CalloutsOf(run, *parts[index]));
            if (index == first || both) {
                EXPECT_THAT(path, ElementsAre(sketches[index]->Id().Str(), sketches[index]->Curves().At(0).Str()));
            } else {
                EXPECT_THAT(path, IsEmpty());
            }
        }
    }
}

}  // namespace
