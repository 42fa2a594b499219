/*
 * Checks the delivery of design views as view and camera objects, which happens when the filter
 * asks for them. While a run with views is open the host shows its system master view, and the
 * user's view returns once the part is disposed or the run ends, so several tests compare the
 * host's state inside and outside a block. Members of a view are the objects whose look it
 * determines, with visibility and styles; MembersOf flattens them to text. Further tests cover
 * active marks, cameras and section planes.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "builders/AnnotationBuilder.h"
#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "builders/Shapes.h"
#include "builders/ViewCameras.h"
#include "builders/WorkFeatures.h"
#include "host/document/FWxDesignViewManager.h"
#include "kvx/api/ICamera.h"
#include "kvx/api/IView.h"
#include "kvx/material/ILumoraRenderStyle.h"
#include "structure/views/VelkorDesignViewSet.h"
#include "structure/views/VelkorView.h"
#include "support/Graph.h"

namespace {

using KVX::ICamera;
using KVX::IView;
using KVX::Plane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The filter that turns views on, shared by the tests that need no other filter settings.
const Settings kWithViews{.filter = {.pmiAndViews = true}};

// T is deduced from the query's parameter, so a call names only the camera and the method. A value
// that is not specified fails the test and comes back as a default T.
template <typename T>
T Ask(const ICamera& camera, KVX::IsValueSpecifiedEnum (ICamera::*query)(T&) const) {
    T value{};
    EXPECT_TRUE(KVX::IsSpecified((camera.*query)(value)));
    return value;
}

std::string StyleName(const Production& run, const KVX::UTF8String& id) {
    return KVX::UTF8String(run.Load<KVX::ILumoraRenderStyle>(id).Name()).Str();
}

/// Each as "label shown|hidden style...".
std::vector<std::string> MembersOf(const Production& run, const IView& view) {
    std::vector<std::string> members;
    for (std::size_t i = 0; i < view.MemberCount(); ++i) {
        // The first id of a member's set is the object itself, and its label starts the text.
        std::string text = KVX::UTF8String(run.Load(view.Member(i).At(0)).Label()).Str();
        text += view.IsMemberVisible(i) ? " shown" : " hidden";
        // Styles keep the order in which the view gives them, so a test also checks which one
        // comes first.
        for (const auto& id : view.MemberStyles(i)) text += " " + StyleName(run, id);
        members.push_back(text);
    }
    return members;
}

// Offers a part with two solids, labelled Solid1 and Solid2 in the output, and short forms for
// making views and styles in it.
class DesignViews : public ::testing::Test {
protected:
    samples::DesignViewBuilder View(const std::wstring& name) { return {part_, name}; }
    RSeRef<FWxRenderingStyle> Colour(const std::wstring& name) { return samples::Colour(part_, name, {}); }

    // Asks the host for the view that is active now, without falling back on the default one.
    std::wstring ActiveView() const {
        return part_.Document().GetDesignViewManager()->GetActiveDesignView(/*orDefault=*/false)->GetName();
    }

    samples::Host host_;
    samples::PartBuilder& part_ = host_.NewPart(LR"(C:\work\Block.vkp)").AddBox({1, 1, 1}).AddBox({1, 1, 1}, {2, 0, 0});
};

TEST_F(DesignViews, EveryUserViewIsDeliveredWithPmiAndTheUsersIsMarkedActive) {
    samples::SetCamera(View(L"Front").View(), {.eye = {0, 0, 9}});
    View(L"Détail").Activate();
    // Views need the filter, and a structure-only run leaves them out even with it.
    EXPECT_THAT(Produce(part_).All<IView>(), IsEmpty());
    EXPECT_THAT(Produce(part_, {.filter = {.pmiAndViews = true, .structureOnly = true}}).All<IView>(), IsEmpty());

    const Graph graph = Produce(part_, kWithViews);

    const auto& part = graph.Root<KVX::IPart>();
    // A view's id is the part's id, a backslash and the view's name; its camera's id adds another
    // backslash and "Camera". The system's own master view is not among them.
    EXPECT_THAT(part.ViewSet(), ElementsAre(part.Id() + "\\Front", part.Id() + "\\Détail"));
    EXPECT_THAT(part.CameraSet(), ElementsAre(part.Id() + "\\Front\\Camera"));
    EXPECT_FALSE(graph.Find<IView>(u"Front").IsActive());
    EXPECT_EQ(graph.Find<IView>(u"Front").Cameras(), part.CameraSet());
    EXPECT_TRUE(graph.Find<IView>(u"Détail").IsActive());
    // No camera was set for this view, so it has none and does not borrow the one of Front.
    EXPECT_EQ(graph.Find<IView>(u"Détail").Cameras(), KVX::IdSet());
}

TEST_F(DesignViews, ADocumentWithoutDesignViewsIsExportedAllTheSame) {
    part_.Document().SetDesignViewManager({});

    const Graph graph = Produce(part_, kWithViews);

    EXPECT_THAT(graph.All<IView>(), IsEmpty());
    EXPECT_EQ(graph.All<KVX::IBrep>().size(), 2U);
}

TEST_F(DesignViews, AViewNamedLikeACameraGetsAnIdOfItsOwn) {
    samples::SetCamera(View(L"Top").View(), {.eye = {0, 0, 9}});
    // The camera of Top and this view would both be called "Top\Camera" below the part.
    View(LR"(Top\Camera)");

    const Graph graph = Produce(part_, kWithViews);

    // The camera keeps the plain id and the view gets the suffix. Without it two objects would
    // share one id.
    EXPECT_EQ(graph.Find<IView>(uR"(Top\Camera)").Id(), graph.Only<ICamera>().Id() + "~2");
}

TEST_F(DesignViews, MembersAreTheBodiesThatAViewChanges) {
    const auto first = part_.Body(0).Node();
    // Hidden in the document itself, so it stays hidden in a view unless that view shows it.
    const auto second = part_.Body(1).Hide().Node();
    View(L"Untouched");
    View(L"Swapped").Hide(first).Show(second);
    // A change of colour without a style still makes the body a member, but adds no style to it.
    View(L"Painted").Colour(first, Colour(L"Red")).Colour(second, /*a deleted style*/ {});
    const auto whole = part_.Document().GetComponent();
    // A colour on the part reaches both bodies, and a body's own colour comes before it, hence
    // "Red Blue" for the first.
    View(L"Whole").Colour(first, Colour(L"Red")).Colour(whole, Colour(L"Blue"));
    View(L"Whole swapped").Hide(first).Show(second).Colour(whole, Colour(L"Blue"));
    // Hiding the part wins over showing a body in it, so the second stays hidden.
    View(L"Nothing").Show(second).Hide(whole);

    const Graph graph = Produce(part_, kWithViews);

    const auto members = [&](const char16_t* view) { return MembersOf(graph, graph.Find<IView>(view)); };
    EXPECT_THAT(members(u"Untouched"), IsEmpty());
    EXPECT_THAT(members(u"Swapped"), ElementsAre("Solid1 hidden", "Solid2 shown"));
    EXPECT_THAT(members(u"Painted"), ElementsAre("Solid1 shown Red", "Solid2 hidden"));
    EXPECT_THAT(members(u"Whole"), ElementsAre("Solid1 shown Red Blue", "Solid2 hidden Blue"));
    EXPECT_THAT(members(u"Whole swapped"), ElementsAre("Solid1 hidden Blue", "Solid2 shown Blue"));
    EXPECT_THAT(members(u"Nothing"), ElementsAre("Solid1 hidden", "Solid2 hidden"));

    const auto& view = graph.Find<IView>(u"Whole");
    EXPECT_EQ(view.ViewType(), IView::ViewTypeEnum::kModel);
    EXPECT_EQ(view.MemberTransform(0), KVX::Matrix3d());
    // The view has members 0 and 1. An index past the end gives empty sets and not visible, and
    // does not throw.
    EXPECT_EQ(view.Member(2), KVX::IdSet());
    EXPECT_EQ(view.MemberStyles(2), KVX::IdSet());
    EXPECT_FALSE(view.IsMemberVisible(2));
}

TEST_F(DesignViews, ABodyThatAViewLeavesAsItIsFollowsThePartAsThatViewShowsIt) {
    const auto first = part_.Body(0).Node();
    // Solid2 is hidden by its own flag and Solid1 is not, which lets the cases tell the state of a
    // body from that of its part.
    part_.Body(1).Hide();
    const auto whole = part_.Document().GetComponent();
    // The master view hides the part, so a view that says something about the part or its bodies
    // starts from a different state than the one exported.
    View(L"Master").Hide(whole);
    View(L"Whole");
    View(L"Shown").Show(whole);
    View(L"Shown but one").Show(whole).Hide(first);
    View(L"Shown and painted").Show(whole).Colour(first, Colour(L"Red"));
    View(L"Only one").Show(first);
    View(L"Hidden").Hide(whole);

    const Graph graph = Produce(part_, kWithViews);

    // Whole changes nothing and so has no members. Shown brings back the part, which makes Solid1
    // visible while Solid2 stays hidden by its flag. Only one speaks of a single body, so the
    // other is not a member.
    const std::pair<KVX::UTF16String, std::vector<std::string>> cases[] = {
        {u"Whole", {}},
        {u"Shown", {"Solid1 shown", "Solid2 hidden"}},
        {u"Shown but one", {"Solid1 hidden", "Solid2 hidden"}},
        {u"Shown and painted", {"Solid1 shown Red", "Solid2 hidden"}},
        {u"Only one", {"Solid1 shown"}},
        {u"Hidden", {"Solid1 hidden", "Solid2 hidden"}},
    };
    for (const auto& [view, members] : cases) {
        EXPECT_EQ(MembersOf(graph, graph.Find<IView>(view)), members) << KVX::UTF8String(view).Str();
    }
}

TEST_F(DesignViews, EveryObjectIsAMemberAsTheHostShowsItWithThatViewActive) {
    // How the part, or what it holds, is shown while no view of the user's is active.
    enum class Before { kPartsOwnFlagHidesIt, kMasterViewHidesIt, kShown, kMasterViewHidesWhatItHolds };
    // Builds one part per starting state, with a file name made from the state's number, so the
    // documents in the shared host do not collide. The host owns the part; the reference is valid
    // as long as the fixture.
    const auto author = [this](Before before) -> samples::PartBuilder& {
        auto& part = host_.NewPart(LR"(C:\work\Plate)" + std::to_wstring(static_cast<int>(before)) + L".vkp");
        const auto whole = part.Document().GetComponent();
        // One object of each kind that a view can list, so that they can be checked for the same
        // behaviour.
        const RSeRef<RDxNode> held[] = {
            part.AddBox({1, 1, 1}).Body(0).Node(),
            part.AddSurfaceFeature(L"Quilt", L"Skin", samples::Sheet(1, 1)).Group().Node(),
            samples::AddAnnotation(part).Annotation(),
            samples::AddWorkPlane(part, L"Datum", {}, {0, 0, 1}),
            samples::AddWorkAxis(part, L"Spindle", {}, {0, 0, 1}),
            samples::AddWorkPoint(part, L"Pivot", {}),
        };
        const samples::DesignViewBuilder master(part, L"Master");
        // The flag belongs to the document and holds in each view, whereas hiding in Master is a
        // change recorded in that view alone. The table below rests on this difference.
        if (before == Before::kPartsOwnFlagHidesIt) whole->SetVisible(false);
        if (before == Before::kMasterViewHidesIt) master.Hide(whole);
        const samples::DesignViewBuilder painted(part, L"Paints each");
        const samples::DesignViewBuilder shown(part, L"Shows each");
        for (const auto& node : held) {
            // Hides the objects one by one in Master and leaves the part itself alone.
            if (before == Before::kMasterViewHidesWhatItHolds) master.Hide(node);
            painted.Colour(node, samples::Colour(part, L"Red", {}));
            shown.Show(node);
        }
        samples::DesignViewBuilder(part, L"Paints the part").Colour(whole, samples::Colour(part, L"Blue", {}));
        samples::DesignViewBuilder(part, L"Shows the part").Show(whole);
        samples::DesignViewBuilder(part, L"Hides the part").Hide(whole);
        return part;
    };
    struct Row {
        Before before;
        const char16_t* view;
        const char* look;  ///< Of each object that is delivered.
    };
    // Where the part's own flag hides it, painting leaves it hidden, and so does showing each
    // object; only showing the part helps. Where Master hides it, that has no effect on another
    // view: "Paints each" gives "shown Red" there, but "hidden Red" under the flag.
    const Row rows[] = {
        {Before::kPartsOwnFlagHidesIt, u"Paints each", "hidden Red"},
        {Before::kPartsOwnFlagHidesIt, u"Paints the part", "hidden Blue"},
        {Before::kPartsOwnFlagHidesIt, u"Shows the part", "shown"},
        {Before::kPartsOwnFlagHidesIt, u"Hides the part", "hidden"},
        {Before::kPartsOwnFlagHidesIt, u"Shows each", "hidden"},
        {Before::kMasterViewHidesIt, u"Paints each", "shown Red"},
        {Before::kMasterViewHidesIt, u"Paints the part", "shown Blue"},
        {Before::kMasterViewHidesIt, u"Shows the part", "shown"},
        {Before::kMasterViewHidesIt, u"Hides the part", "hidden"},
        {Before::kMasterViewHidesIt, u"Shows each", "shown"},
        {Before::kShown, u"Paints each", "shown Red"},
        {Before::kShown, u"Paints the part", "shown Blue"},
        {Before::kShown, u"Shows the part", "shown"},
        {Before::kShown, u"Hides the part", "hidden"},
        {Before::kShown, u"Shows each", "shown"},
        {Before::kMasterViewHidesWhatItHolds, u"Paints each", "shown Red"},
        {Before::kMasterViewHidesWhatItHolds, u"Paints the part", "shown Blue"},
        {Before::kMasterViewHidesWhatItHolds, u"Shows the part", "shown"},
        {Before::kMasterViewHidesWhatItHolds, u"Hides the part", "hidden"},
        {Before::kMasterViewHidesWhatItHolds, u"Shows each", "shown"},
    };
    // Work planes, axes and points each need their own switch, or the last three labels would be
    // missing from the views.
    const KVX::FilterOptions kWithWorkFeatures{
        .pmiAndViews = true, .workPlanes = true, .workAxes = true, .workPoints = true};
    for (const Before before : {Before::kPartsOwnFlagHidesIt, Before::kMasterViewHidesIt, Before::kShown,
                                Before::kMasterViewHidesWhatItHolds}) {
        const samples::PartBuilder& part = author(before);
        // Both geometry modes run over the same document, so what a view shows must not depend on
        // how the bodies are exported.
        for (const auto mode : {SourceGeometryOptionsEnum::kBreps, SourceGeometryOptionsEnum::kBrepsAndBodyMeshes}) {
            const Graph graph = Produce(part, {.geometry = mode, .filter = kWithWorkFeatures});
            for (const Row& row : rows) {
                // The table holds the rows of all four states; this keeps the five that fit the
                // part just built.
                if (row.before != before) continue;
                std::vector<std::string> members;
                // The labels stand in the order in which the members are expected.
                for (const std::string_view label : {"Solid1", "Skin", "note", "Datum", "Spindle", "Pivot"}) {
                    // A callout that the part or the master view hides is not delivered.
                    if (label != "note" || before == Before::kShown)
                        members.push_back(fmt::format("{} {}", label, row.look));
                }
                // The comparison sits inside three loops, so the message names the mode, the state
                // and the view of a failing row.
                EXPECT_EQ(MembersOf(graph, graph.Find<IView>(row.view)), members)
                    << "mode " << static_cast<int>(mode) << ", part " << static_cast<int>(before) << ", view "
                    << KVX::UTF8String(row.view).Str();
            }
        }
    }
}

TEST_F(DesignViews, BothPartObjectsOfADocumentShowItsBodyAlike) {
    // A part hidden by its own flag stays hidden in the view that paints its body; one hidden by
    // Master does not. There are two entries per case, one from each part object.
    const std::pair<bool, std::vector<std::string>> cases[] = {
        {true, {"Solid1 hidden Red", "Solid1 hidden Red"}},
        {false, {"Solid1 shown Red", "Solid1 shown Red"}},
    };
    for (const auto& [hiddenByItsFlag, members] : cases) {
        // Other file names for the second case give it fresh documents in the same host.
        auto& bolt = host_.NewPart(hiddenByItsFlag ? LR"(C:\work\Bolt.vkp)" : LR"(C:\work\Pin.vkp)").AddBox({1, 1, 4});
        const auto whole = bolt.Document().GetComponent();
        if (hiddenByItsFlag) whole->SetVisible(false);
        if (!hiddenByItsFlag) samples::DesignViewBuilder(bolt, L"Master").Hide(whole);
        samples::DesignViewBuilder(bolt, L"Painted").Colour(bolt.Body(0).Node(), samples::Colour(bolt, L"Red", {}));
        auto& frame = host_.NewAssembly(hiddenByItsFlag ? LR"(C:\work\Frame.vka)" : LR"(C:\work\Rack.vka)")
                          .Place(bolt)
                          .Place(bolt);
        // A body of its own for the second bolt makes the document come out as two part objects,
        // each with its views.
        frame.OverrideBody({frame.At(1)}, bolt.Body(0), samples::Box({1, 1, 2}));

        const Graph graph =
            Produce(frame, {.off = {&Options::SetExportOverrideBodyUnderAssembly}, .filter = kWithViews.filter});

        std::vector<std::string> shown;
        for (const auto* view : graph.All<IView>()) {
            // Joins the members of both views, so a part object that lacked the member would leave
            // the list one short.
            for (const std::string& member : MembersOf(graph, *view)) shown.push_back(member);
        }
        EXPECT_EQ(shown, members) << (hiddenByItsFlag ? "hidden by its flag" : "hidden by the master view");
    }
}

TEST_F(DesignViews, ADisposedViewIsPassedOverWhenLaterChildrenReport) {
    View(L"Gone").Hide(part_.Body(0).Node());
    View(L"Kept").Hide(part_.Body(0).Node());
    // A plain run makes children as they are asked for, so no body has reported to the views yet
    // when the first view goes.
    const Production run(part_, kWithViews);
    auto& part = run.Root<KVX::IPart>();

    // Must come before Child(0), which makes the first body and has it report to both views. The
    // one already gone has to be skipped and the other still reached.
    run.Producer().Dispose(part.ViewSet().At(0));
    part.Child(0);

    EXPECT_THAT(MembersOf(run, run.Load<IView>(part.ViewSet().At(1))), ElementsAre("Solid1 hidden"));
}

TEST_F(DesignViews, TheUsersViewReturnsWhenThePartIsDisposedOrTheRunEnds) {
    View(L"Mine").Activate();
    // The second pass also relies on the first having put the user's view back.
    for (const bool disposePart : {true, false}) {
        {
            const Production run(part_, kWithViews);
            EXPECT_EQ(ActiveView(), L"Master");
            if (disposePart) run.Producer().Dispose(run.Root<KVX::IPart>().Id());
            // Disposing the part is enough to restore the view; otherwise Master stays active
            // until the run ends.
            EXPECT_EQ(ActiveView(), disposePart ? L"Mine" : L"Master");
        }
        EXPECT_EQ(ActiveView(), L"Mine");
    }
}

TEST(DesignViewsNamedAlike, TheUsersOwnViewIsReportedActiveAndIsActiveAgainAfterTheRun) {
    struct Case {
        const char* name;
        std::vector<std::wstring> views;
        // Index into views of the one that the user has active.
        std::size_t users;
        std::vector<bool> reportedActive;
    };
    // Names alone cannot identify the view here: two share a name, or the user's has the name of
    // the system's. Both the active mark and the restoring must go by the view itself.
    const Case cases[] = {
        {"the second of two of one name", {L"Dup", L"Dup"}, 1, {false, true}},
        {"the first of two of one name", {L"Dup", L"Dup"}, 0, {true, false}},
        {"named like the system's master view", {L"Master"}, 0, {true}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        samples::Host host;
        auto& part = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({1, 1, 1});
        RSeRef<FWxDesignView> users;
        for (std::size_t i = 0; i < row.views.size(); ++i) {
            // Adds a view even where the name is taken, which the cases with equal names need.
            const auto view = samples::DesignViewBuilder::AddAnother(part, row.views[i]);
            if (i == row.users) users = view.Activate().View();
        }
        {
            const Graph graph = Produce(part, kWithViews);

            std::vector<bool> active;
            for (const IView* view : graph.All<IView>()) active.push_back(view->IsActive());
            EXPECT_EQ(active, row.reportedActive);
            // Asks whether the view is the system's and not for its name, because in the third
            // case the user's view is called Master too.
            EXPECT_TRUE(ShownDesignView(&part.Document())->IsSystem());
        }
        // Compares the view itself, as a name would fit either of the two called Dup.
        EXPECT_EQ(ShownDesignView(&part.Document()), users);
    }
}

TEST_F(DesignViews, OverlappingSetsKnowTheUsersViewAndTheLastToGoRestoresIt) {
    View(L"Mine").Activate();
    for (const bool oldestGoesFirst : {true, false}) {
        // This run delivers no views, so the two sets made by hand are the ones that switch the
        // host's view.
        const Production run(part_);
        auto older = std::make_unique<VelkorDesignViewSet>(&part_.Document(), "older");
        // Made while the first set has already switched the host to Master, yet it must still know
        // that Mine was the user's view, as the active mark below shows.
        auto newer = std::make_unique<VelkorDesignViewSet>(&part_.Document(), "newer");
        std::vector<VelkorView*> views;
        newer->CreateViews(views);
        EXPECT_TRUE(views.at(0)->IsActive());

        (oldestGoesFirst ? older : newer).reset();
        EXPECT_EQ(ActiveView(), L"Master");
        (oldestGoesFirst ? newer : older).reset();
        EXPECT_EQ(ActiveView(), L"Mine");
    }
}

TEST_F(DesignViews, AnOptionAddsTheStylesOfAllViewsToThePart) {
    // The second body gets an empty style, which must add nothing to the part's set.
    View(L"One").Colour(part_.Body(0).Node(), Colour(L"Red")).Colour(part_.Body(1).Node(), {});
    View(L"Two").Colour(part_.Body(0).Node(), Colour(L"Blue")).Colour(part_.Body(1).Node(), Colour(L"Red"));
    EXPECT_EQ(Produce(part_).Root<KVX::IPart>().StyleSet(), KVX::IdSet());

    const Graph graph = Produce(part_, {.on = {&Options::SetExportAllDesignViewRenderStyles}});

    std::vector<std::string> names;
    for (const auto& id : graph.Root<KVX::IPart>().StyleSet()) names.push_back(StyleName(graph, id));
    // Red is used in both views but listed once, and the order is that of first use.
    EXPECT_THAT(names, ElementsAre("Red", "Blue"));
}

TEST_F(DesignViews, ACameraHasItsNearPlaneAheadOfTheEyeAndItsFarPlaneBehind) {
    // The target lies 4 along x from the eye, which gives the direction (1, 0, 0) and the target
    // distance 4. The up vector of length 7 must come out as a unit vector.
    samples::SetCamera(View(L"Side").View(), {.target = {5, 2, 3},
                                              .eye = {1, 2, 3},
                                              .up = {0, 0, 7},
                                              .perspectiveAngle = 0.5,
                                              .width = 16,
                                              .height = 9,
                                              .nearDistance = 2,
                                              .farDistance = 10});

    const Graph graph = Produce(part_, kWithViews);

    const auto& camera = graph.Only<ICamera>();
    EXPECT_EQ(camera.Label(), u"Side");
    // Stays orthographic although a perspective angle was set above.
    EXPECT_EQ(camera.CameraType(), ICamera::CameraTypeEnum::kOrthographic);
    EXPECT_EQ(camera.Position(), (KVX::Position{1, 2, 3}));
    EXPECT_EQ(camera.Direction(), KVX::UnitVector(1, 0, 0));
    EXPECT_EQ(camera.UpVector(), KVX::UnitVector(0, 0, 1));
    EXPECT_EQ(Ask(camera, &ICamera::TargetDistance), 4);
    EXPECT_EQ(Ask(camera, &ICamera::Extent5), 16);
    EXPECT_EQ(Ask(camera, &ICamera::Extent6), 9);
    EXPECT_EQ(Ask(camera, &ICamera::LengthUnit), KVX::UnitTypeEnum::kCentimetre);
    // From the eye at x = 1 the near plane lies 2 along the direction, at x = 3, and the far plane
    // 10 against it, at x = -9. Both normals point along the direction.
    EXPECT_EQ(Ask(camera, &ICamera::NearClippingPlane), (Plane{{3, 2, 3}, {1, 0, 0}}));
    EXPECT_EQ(Ask(camera, &ICamera::FarClippingPlane), (Plane{{-9, 2, 3}, {1, 0, 0}}));
}

TEST_F(DesignViews, ACameraAtItsTargetLooksDownZ) {
    // Eye and target coincide, so their difference has no length and cannot be made into a
    // direction.
    samples::SetCamera(View(L"Flat").View(), {.target = {1, 1, 1}, .eye = {1, 1, 1}, .nearDistance = 3});

    const Graph graph = Produce(part_, kWithViews);

    const auto& camera = graph.Only<ICamera>();
    EXPECT_EQ(camera.Direction(), KVX::UnitVector(0, 0, -1));
    EXPECT_EQ(Ask(camera, &ICamera::TargetDistance), 0);
    // The fallback direction is used for the plane as well: 3 down from z = 1 gives z = -2.
    EXPECT_EQ(Ask(camera, &ICamera::NearClippingPlane), (Plane{{1, 1, -2}, {0, 0, -1}}));
}

TEST_F(DesignViews, TheSlicingModeChoosesTheSectionPlanes) {
    using Planes = std::vector<Plane>;
    // No value stands for a camera that is not a section camera, as in mode 0; an empty list
    // stands for a section camera without planes, as in mode 4. Mode 3 has the planes of mode 2
    // with their normals turned round.
    const std::pair<int, std::optional<Planes>> cases[] = {
        {0, std::nullopt},
        {1, Planes{{{0, 0, 1}, {0, 0, 1}}}},
        {2, Planes{{{0, 0, 1}, {0, 0, 1}}, {{4, 0, 0}, {1, 0, 0}}}},
        {3, Planes{{{0, 0, 1}, {0, 0, -1}}, {{4, 0, 0}, {-1, 0, 0}}}},
        {4, Planes{}},
    };
    const auto view = View(L"Cut").View();
    samples::SetCamera(view, {.eye = {0, 0, 9}});
    // Each pass sets the section of the same view again, so a case does not start from an
    // untouched view.
    for (const auto& [mode, expected] : cases) {
        samples::SetSection(view, {.mode = SMxSceneSlicingAttr::ESlicingMode{mode},
                                   .plane1 = OxGePlane({0, 0, 1}, {2, 0, 0}, {0, 3, 0}),
                                   .plane2 = OxGePlane({4, 0, 0}, {0, 1, 0}, {0, 0, 1})});

        const Graph graph = Produce(part_, kWithViews);

        std::optional<Planes> planes;
        // Whether the cast succeeds is part of the result: without it planes stays unset, which
        // differs from a list of no planes.
        if (const auto* camera = dynamic_cast<KVX::ISectionCamera*>(&graph.Only<ICamera>())) {
            planes.emplace();
            for (std::size_t i = 0; i < camera->SectionPlaneCount(); ++i) planes->push_back(camera->SectionPlane(i));
            // One past the last index gives a default plane and does not throw.
            EXPECT_EQ(camera->SectionPlane(planes->size()), Plane());
        }
        EXPECT_EQ(planes, expected) << "mode " << mode;
    }
}

}  // namespace
