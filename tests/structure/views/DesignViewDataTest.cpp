/*
 * Checks the design view data that parts and assemblies carry as JSON: a master name and a list of
 * views, each with modifiers that record what the view changes. A modifier has a kind, a path of
 * instance ids and, depending on its kind, a node, a visibility or a style. The tests build views
 * in the host, some of which refer to views of placed documents, then produce the top document and
 * compare the modifiers in order. Changes turns the ids on a path into labels, which keeps the
 * expectations readable.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "builders/ViewCameras.h"
#include "host/document/FWxDesignViewManager.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IInstance.h"
#include "kvx/api/IPart.h"
#include "producer/core/AddressKey.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using KVX::Json;
using testing::ElementsAre;

// Returns the modifiers of the first view with this name. A missing view fails the test without
// ending it and gives an empty list, so a caller that then uses at(0) gets an exception.
std::vector<Json> Modifiers(KVX::IObject& component, const std::string& viewName) {
    for (const Json& view : DataOf(component, kDVExtensionDataTypeId)["views"].Items()) {
        if (view["name"].AsString() == viewName) return view["modifiers"].Items();
    }
    ADD_FAILURE() << "No view is named " << viewName;
    return {};
}

/// The kind of each record of a view, with the labels of the instances on its path.
std::vector<std::string> Changes(const Graph& graph, KVX::IObject& component, const std::string& viewName) {
    std::vector<std::string> lines;
    for (const Json& modifier : Modifiers(component, viewName)) {
        // The reference stays valid because nothing is added to lines until the path has been
        // appended.
        std::string& line = lines.emplace_back(modifier["kind"].AsString());
        for (const Json& id : modifier["path"].Items()) {
            // Path ids run from the outermost instance inwards, so hiding the first bolt in the
            // first lid reads "occurrenceVisibility Lid:1 Bolt:1".
            line += " " + KVX::UTF8String(graph.Load<KVX::IInstance>(id.AsString()).Label()).Str();
        }
    }
    return lines;
}

// Provides a bolt with two bodies, enough to tell a change to one body from a change to the other.
class DesignViewData : public testing::Test {
protected:
    Host host_;
    PartBuilder& bolt_ = host_.NewPart(LR"(C:\work\Bolt.vkp)").AddBox({1, 1, 4}).AddBox({2, 2, 1});
};

TEST_F(DesignViewData, NamesTheMasterWhateverTheDefaultAndListsViewsByAge) {
    FWxDesignViewManager& manager = *bolt_.Document().GetDesignViewManager();
    const std::wstring master = manager.GetDefaultDesignViewName();
    // Created before Newer but added to the manager after it, so a list in order of insertion
    // would come out wrong.
    const auto older = bolt_.Document().GetRSeDb().New<FWxDesignView>(L"Älter");
    DesignViewBuilder(bolt_, L"Newer");
    manager.AddDesignView(older);
    // Moves the default away from the master, whose name was read before this, so that the two can
    // be told apart below.
    manager.SetDefaultDesignViewName(L"Newer");

    const Json data = DataOf(Produce(bolt_).Root<KVX::IPart>(), kDVExtensionDataTypeId);

    EXPECT_EQ(data["master"], Json(master));
    EXPECT_EQ(Json::Array(data["views"].Items(), [](const Json& view) { return view["name"]; }),
              Json(std::vector<std::wstring>{master, L"Älter", L"Newer"}));
    EXPECT_EQ(data["views"][1]["id"], Json(AddressKey(older.GetTarget())));
    // Producing must leave the user's choice of default as it was.
    EXPECT_EQ(manager.GetDefaultDesignViewName(), L"Newer");
}

TEST_F(DesignViewData, IsEmptyButSpecifiedWithoutDesignViews) {
    bolt_.Document().SetDesignViewManager({});
    EXPECT_EQ(DataOf(Produce(bolt_).Root<KVX::IPart>(), kDVExtensionDataTypeId).Text(), R"({"master":"","views":[]})");
}

TEST_F(DesignViewData, APartsViewRecordsItsBodiesAndItsCamera) {
    const auto shank = bolt_.Body(0).Node();
    const auto head = bolt_.Body(1).Node();
    const DesignViewBuilder view = DesignViewBuilder(bolt_, L"Detail")
                                       .Hide(shank)
                                       .Colour(head, Colour(bolt_, L"Orange", {1, 0.5F, 0.1F, 1}))
                                       .Colour(shank, Shading(bolt_, L"No average", {}));
    // Comes out as one more record behind the node changes: target and eye as point1 and point2,
    // the up vector as vector, and the angle, sizes and distances as numbers in the order given
    // here.
    SetCamera(view.View(), {{1, 2, 3}, {4, 5, 6}, {0, 0, 1}, 0.5, 10, 20, 30, 40});

    const auto nodeRecord = [](const char* kind, RSeRef<RDxNode> node) {
        // The path is empty because the changed node lies in the exported part itself, with no
        // instance in between.
        return Json::Object({{"kind", kind}, {"path", Json::Array()}, {"node", AddressKey(node.GetTarget())}});
    };
    EXPECT_THAT(Modifiers(Produce(bolt_).Root<KVX::IPart>(), "Detail"),
                ElementsAre(nodeRecord("nodeVisibility", shank).Set("visible", false),
                            nodeRecord("nodeColor", head).Set("style", "STYLE__RGB__1.000000_0.500000_0.100000"),
                            nodeRecord("nodeColor", shank).Set("style", ""),
                            Json::Parse(R"({"kind":"viewConfiguration","point1":[1,2,3],"point2":[4,5,6],)"
                                        R"("numbers":[0.5,10,20,30,40],"vector":[0,0,1]})")));
}

TEST_F(DesignViewData, ReferencedViewsJoinInWithPathsFromTheExportedAssembly) {
    // The chain runs over three levels: Service in the box refers to Loose in each lid, and Loose
    // refers to Headless in its second bolt.
    DesignViewBuilder(bolt_, L"Headless").Hide(bolt_.Body(1).Node());
    auto& lid = host_.NewAssembly(LR"(C:\work\Lid.vka)").Place(bolt_).Place(bolt_);
    DesignViewBuilder(lid, L"Loose").Hide({{lid.At(0)}}).Refer({lid.At(1)}, L"Headless");
    auto& box = host_.NewAssembly(LR"(C:\work\Box.vka)").Place(lid).Place(lid).Place(bolt_);
    DesignViewBuilder(box, L"Service")
        .Refer({box.At(0)}, L"Loose")
        .Colour({{box.At(2)}}, Colour(box, L"Blue", {0, 0, 1, 1}))
        .Refer({box.At(2)}, L"Deleted since")
        .Refer({box.At(1)}, L"Loose");

    const Graph graph = Produce(box);

    auto& root = graph.Root<KVX::IAssembly>();
    EXPECT_THAT(
        Changes(graph, root, "Service"),
        ElementsAre("occurrenceVisibility Lid:1 Bolt:1", "nodeVisibility Lid:1 Bolt:2", "occurrenceColor Bolt:1",
                    "occurrenceVisibility Lid:2 Bolt:1", "nodeVisibility Lid:2 Bolt:2"));
    EXPECT_EQ(Modifiers(root, "Service").at(0)["visible"], Json(false));
    EXPECT_EQ(Modifiers(root, "Service").at(2)["style"], Json("STYLE__RGB__0.000000_0.000000_1.000000"));
    // In the lid's own data the same changes start inside the lid, so the paths lack the Lid
    // instance.
    EXPECT_THAT(Changes(graph, graph.Find<KVX::IAssembly>(u"Lid"), "Loose"),
                ElementsAre("occurrenceVisibility Bolt:1", "nodeVisibility Bolt:2"));
}

TEST_F(DesignViewData, AReferencedViewColoursWithTheStylesOfItsOwnDocument) {
    // Green here is full green, while the lid has a style of the same name at half strength. A
    // lookup by name in the wrong document would give a wrong colour or none.
    DesignViewBuilder(bolt_, L"Painted").Colour(bolt_.Body(1).Node(), Colour(bolt_, L"Green", {0, 1, 0, 1}));
    auto& lid = host_.NewAssembly(LR"(C:\work\Lid.vka)").Place(bolt_).Place(bolt_);
    DesignViewBuilder(lid, L"Tinted")
        .Colour({{lid.At(0)}}, Colour(lid, L"Green", {0, 0.5F, 0, 1}))
        .Refer({lid.At(1)}, L"Painted");
    auto& box = host_.NewAssembly(LR"(C:\work\Box.vka)").Place(lid);
    DesignViewBuilder(box, L"Service").Refer({box.At(0)}, L"Tinted");
    const std::string kGreen = "STYLE__RGB__0.000000_1.000000_0.000000";
    const std::string kHalfGreen = "STYLE__RGB__0.000000_0.500000_0.000000";
    const auto styles = [](KVX::IObject& component, const std::string& view) {
        std::vector<std::string> found;
        // Modifiers stay in view order, so the styles line up with the lines that Changes gives.
        for (const Json& modifier : Modifiers(component, view)) found.push_back(modifier["style"].AsString());
        return found;
    };

    // Once as the root lacks a style of that name, once as it has one of another colour.
    for (const bool rootHasTheName : {false, true}) {
        SCOPED_TRACE(rootHasTheName);
        // The style stays in the box from here on, which is why the pass without it has to come
        // first.
        if (rootHasTheName) Colour(box, L"Green", {0.2F, 0.2F, 0.2F, 1});
        const Graph graph = Produce(box);

        auto& root = graph.Root<KVX::IAssembly>();
        EXPECT_THAT(Changes(graph, root, "Service"),
                    ElementsAre("occurrenceColor Lid:1 Bolt:1", "nodeColor Lid:1 Bolt:2"));
        // The first colour belongs to the lid's view and the second to the bolt's. The box's grey
        // of the same name must not replace either.
        EXPECT_THAT(styles(root, "Service"), ElementsAre(kHalfGreen, kGreen));
        EXPECT_THAT(styles(graph.Find<KVX::IAssembly>(u"Lid"), "Tinted"), ElementsAre(kHalfGreen, kGreen));
        // Seen from the bolt alone, just its own green is left.
        EXPECT_THAT(styles(graph.Find<KVX::IPart>(u"Bolt"), "Painted"), ElementsAre(kGreen));
    }
}

TEST_F(DesignViewData, ViewsThatLeadBackToThemselvesAreExportedOnce) {
    auto& lid = host_.NewAssembly(LR"(C:\work\Lid.vka)").Place(bolt_).Place(bolt_);
    // The empty path makes a view refer to another view of the same document. Ping and Pong name
    // each other, so following references without a check would not end.
    DesignViewBuilder(lid, L"Ping").Hide({{lid.At(0)}}).Refer({}, L"Pong");
    DesignViewBuilder(lid, L"Pong").Refer({}, L"Ping").Hide({{lid.At(1)}});
    auto& box = host_.NewAssembly(LR"(C:\work\Box.vka)").Place(lid);
    DesignViewBuilder(box, L"Service").Refer({box.At(0)}, L"Ping");

    const Graph graph = Produce(box);

    EXPECT_THAT(Changes(graph, graph.Root<KVX::IAssembly>(), "Service"),
                ElementsAre("occurrenceVisibility Lid:1 Bolt:1", "occurrenceVisibility Lid:1 Bolt:2"));
}

TEST_F(DesignViewData, APathEndsBeforeAnOccurrenceThatWasNotDelivered) {
    auto& lid = host_.NewAssembly(LR"(C:\work\Lid.vka)");
    // Two ways for an occurrence to be absent from the output: its file is missing, or it is
    // suppressed.
    const Occurrence lost = lid.AddMissing(LR"(C:\work\Lost.vkp)");
    const Occurrence suppressed = lid.Add(bolt_);
    suppressed->SetSuppressed(true);
    DesignViewBuilder(lid, L"Headless").Hide({{lost}});
    // Neither of these references adds a record to Service; the two lines expected below come from
    // its own Hide calls.
    DesignViewBuilder(lid, L"Loose").Refer({lost}, L"Headless").Refer({suppressed}, L"Headless");
    auto& box = host_.NewAssembly(LR"(C:\work\Box.vka)").Place(lid);
    DesignViewBuilder(box, L"Service")
        .Refer({box.At(0)}, L"Loose")
        .Hide({{box.At(0), lost}})
        .Hide({{box.At(0), suppressed}});

    const Graph graph = Produce(box);

    // The host gives no path at all through a suppressed occurrence.
    EXPECT_THAT(Changes(graph, graph.Root<KVX::IAssembly>(), "Service"),
                ElementsAre("occurrenceVisibility Lid:1", "occurrenceVisibility"));
}

TEST_F(DesignViewData, EachDefinitionOfADocumentNamesItsOwnInstances) {
    auto& lid = host_.NewAssembly(LR"(C:\work\Lid.vka)").Place(bolt_);
    DesignViewBuilder(lid, L"Loose").Hide({{lid.At(0)}});
    auto& box = host_.NewAssembly(LR"(C:\work\Box.vka)").Place(lid).Place(lid);
    // A different body below the second lid means that one definition cannot serve both, so the
    // same document comes out as Lid and Lid_1.
    box.OverrideBody({box.At(1), lid.At(0)}, bolt_.Body(0), Box({1, 1, 3}));

    const Graph graph = Produce(box, {.off = {&Options::SetExportOverrideBodyUnderAssembly}});

    for (const char16_t* label : {u"Lid", u"Lid_1"}) {
        auto& definition = graph.Find<KVX::IAssembly>(label);
        // Both definitions have the view Loose, but the path must hold the id of the definition's
        // own child. An id computed once per document would be wrong for one of them.
        EXPECT_THAT(Modifiers(definition, "Loose").at(0)["path"].Items(), ElementsAre(Json(definition.Child(0).Id())));
    }
}

TEST_F(DesignViewData, AWeldBeadPartHasTheViewsOfItsWeldment) {
    auto& frame = host_.NewAssembly(LR"(C:\work\Frame.vka)").Place(bolt_);
    frame.AddWeldBead(Box({1, 1, 1}));
    DesignViewBuilder(frame, L"Beads only").Hide({{frame.At(0)}});

    const Graph graph = Produce(frame, {.on = {&Options::SetExportWeldBodyAsParts}});

    // Index 0 is the placed bolt and index 1 the part made for the bead. The path names an
    // instance of the frame, although the data hangs on a part.
    EXPECT_THAT(Changes(graph, *graph.All<KVX::IPart>().at(1), "Beads only"),
                ElementsAre("occurrenceVisibility Bolt:1"));
}

}  // namespace
