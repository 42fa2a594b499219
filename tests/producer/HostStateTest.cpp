// A run leaves the user's documents as it found them, but for a few changes that are known.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Samples.h"
#include "builders/ClientGraphics.h"
#include "builders/PrintRecords.h"
#include "host/assets/FWxStyle.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/RDxGeometry3.h"
#include "host/document/UCx3DPrintContext.h"
#include "host/document/UFRxRep.h"
#include "host/kernel/entity_iterator.h"
#include "kvx/brep/BRKHistoryUtil.h"
#include "producer/SampleSettings.h"
#include "producer/core/DocumentIds.h"
#include "support/Graph.h"
#include "system/Unicode.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Unicode::ToUtf8;

/// A text for each aspect of a document, or of all documents.
using State = std::map<std::string, std::string>;

// Adds the ids of the body's entities of one kind to the text "attached ids", which the whole
// document shares. The ids are joined without a separator in the order of iteration, so a new id
// and a new order both show as a change.
template <typename Entity>
void DescribeAttachedIds(BODY* body, State& state) {
    for (const Entity& entity : BRK::entity_iterator<Entity>(body)) state["attached ids"] += entity.AttachedId().id;
}

// Each object appends to the texts, so they depend on the order in which the document lists its
// objects, and a list in another order reads as a change.
void Describe(const RSeObject& object, State& state) {
    // A style returns before its creation number is noted. An added style therefore changes
    // "styles" alone and leaves "objects" as it was.
    if (const auto* style = dynamic_cast<const FWxStyle*>(&object)) {
        state["styles"] += ToUtf8(style->GetStyleName());
        return;
    }
    state["objects"] += fmt::format("{},", object.CreationNumber());

    if (const auto* node = dynamic_cast<const RDxNode*>(&object)) {
        state["nodes"] += fmt::format("{} {} {},", ToUtf8(node->GetName()), node->IsVisible(), node->IsExcluded());
    }
    if (const auto* line = dynamic_cast<const RDxLine3*>(&object)) {
        state["unbounded lines"] += line->IsUnbounded() ? "1" : "0";
    }
    if (const auto* node = dynamic_cast<const RDxBody*>(&object)) {
        // The body's own id comes first, then those of its faces, edges and vertices, so an id put
        // on any of these levels changes the same text.
        for (BODY* body : node->GetBodies()) {
            state["attached ids"] += body->AttachedId().id;
            DescribeAttachedIds<FACE>(body, state);
            DescribeAttachedIds<EDGE>(body, state);
            DescribeAttachedIds<VERTEX>(body, state);
        }
    }
}

State StateOf(FWxSceneDoc& document) {
    KVX::UTF8String revision;
    GetGeometryRevisionId(&document, revision);
    State state{{"shapes", revision.Str()},
                {"open file", document.GetUFRxRep()->IsOpen() ? "1" : "0"},
                {"active view", ToUtf8(ShownDesignView(&document)->GetName())},
                {"default view", ToUtf8(document.GetDesignViewManager()->GetDefaultDesignViewName())}};
    for (const auto& object : document.GetRSeDb().Objects()) Describe(*object, state);
    return state;
}

// The document's file name goes before each aspect, which gives keys such as "Gearbox.vka:
// styles". The history stream belongs to no document and is compared by its address, not by its
// contents.
State StateOfHost() {
    State state{{"history stream", fmt::format("{}", fmt::ptr(KVX::BRKHistoryUtil::ActiveHistoryStream()))}};
    for (const auto& document : FWxApplication::Get().Documents()) {
        for (const auto& [aspect, text] : StateOf(*document)) {
            state[ToUtf8(document->GetFileName()) + ": " + aspect] = text;
        }
    }
    return state;
}

/// The gearbox holds the other samples.
class HostState : public testing::Test {
protected:
    HostState() {
        samples::ClientGraphicsBuilder(gearbox_, L"Own shading").Add(samples::UnitTriangle(), GRxMaterial());
        // Each document gets its last design view as the default, so the default view's name is
        // one that this fixture has set. The state is taken after that, or the setup itself would
        // count as a change.
        for (const auto& document : FWxApplication::Get().Documents()) {
            const auto views = document->GetDesignViewManager();
            views->SetDefaultDesignViewName(views->GetDesignViews().back()->GetName());
        }
        state_ = StateOfHost();
    }

    // Walking the graph is not enough, as change keys and extension data are worked out when asked
    // for. The answers are dropped; what counts is what asking does to the documents.
    static void AskForAllData(const Graph& graph) {
        for (KVX::IObject* object : graph.All()) {
            ChangeKeyOf(*object);
            for (const ExtensionType& type : kExtensionTypes) DataOf(*object, type.id);
        }
    }

    /// The aspects that have changed since the last call.
    std::vector<std::string> Changes() {
        std::vector<std::string> changes;
        for (const auto& [aspect, text] : StateOfHost()) {
            // The exchange stores the new text and hands back the old one, so each call moves the
            // baseline on. An aspect not seen before compares against an empty text.
            if (std::exchange(state_[aspect], text) != text) changes.push_back(aspect);
        }
        return changes;
    }

    // The host must stay declared before the gearbox, because members are initialised in that
    // order and the gearbox is built in the host.
    samples::Host host_;
    FWxSceneDoc& gearbox_ = samples::Gearbox(host_);
    State state_;
};

TEST_F(HostState, IsUntouchedByShapesSketchesAndData) {
    AskForAllData(Produce(gearbox_, {.geometry = SourceGeometryOptionsEnum::kBrepsAndBodyMeshes,
                                     .on = {&Options::SetExportOverrideBodyUnderAssembly},
                                     .filter = {.sketches = true, .workPlanes = true, .workPoints = true}}));
    AskForAllData(Produce(gearbox_, {.on = {&Options::SetExportIFileOnly}}));

    EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(HostState, IsUntouchedByAScaledPrint) {
    UCx3DPrintContext::Get().SetScale(2);
    const auto records = samples::PrintRecords(gearbox_);
    // The baseline is taken again here, so that nothing done by setting the scale or making the
    // records is put down to the run.
    state_ = StateOfHost();

    AskForAllData(ProducePerBody(gearbox_, records, {.on = {&Options::SetProduceColorForSTLExport}}));

    EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(HostState, KeepsOnlyAttachedIdsBoundedAxesAndAddedAppearancesAndThoseOnce) {
    AskForAllData(Produce(gearbox_, Everything()));
    EXPECT_THAT(Changes(), UnorderedElementsAre("Flange.vkp: attached ids", "Bracket.vkp: unbounded lines",
                                                "Gearbox.vka: unbounded lines", "Gearbox.vka: styles"));

    // The first call to Changes has already taken in the four known changes, so a second full run
    // must add nothing to them.
    AskForAllData(Produce(gearbox_, Everything()));
    EXPECT_THAT(Changes(), IsEmpty());
}

}  // namespace
