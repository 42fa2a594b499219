// Reads a part's bodies into records, and sorts its surfaces into groups.

#include <unordered_set>
#include <utility>

#include "export_kit/TUxSurfaceFeatureIterator.h"
#include "export_kit/TUxVisibility.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/IFxBodyManagerUtil.h"
#include "host/document/IFxDesignViewUtil.h"
#include "host/document/PMxPartDoc.h"
#include "host/kernel/entity_iterator.h"
#include "host/scene/SMxSceneTagMap.h"
#include "host/scene/UCxSceneNodeUtil.h"
#include "structure/part/VelkorPart.h"

namespace {

using Records = std::vector<TUxBodyExportInfo>;

/// Puts each kernel body into the first group that is offered it.
class SurfaceGrouper {
public:
    /// `feature` is the record that stands for the whole feature.
    void AddFeature(const TUxBodyExportInfo& feature, RSeRef<RDxBody> output) {
        // A feature without a scene node claims none of its bodies, so they remain available to
        // later features and to the last group.
        const auto bodyNode = SMxDataUtil::SceneNodeOf<PMxBodyNode>(output);
        if (!bodyNode) return;

        Records group;
        for (BODY* body : output->GetBodies()) {
            // The lump test comes first so that an empty body is never marked as taken. A failed
            // insertion means that an earlier feature already has the body.
            if (CountBodyLumps(body) == 0 || !grouped_.insert(body).second) continue;
            // Visibility, names and style are the feature's, the same for each patch. The number
            // is asked for by kernel body, since the patches share one scene node.
            group.push_back({.body = body,
                             .visible = feature.visible,
                             .name = feature.name,
                             .groupName = feature.groupName,
                             .bodyNode = bodyNode.GetTarget(),
                             .style = feature.style,
                             .bodyNumber = bodyNode->GetNodeId(body),
                             .sceneNode = bodyNode});
        }
        // Users of the groups read the front record unchecked, so an empty group must not be
        // stored.
        if (group.empty()) return;
        // The feature's own record goes to the front because its flag there decides how the whole
        // group is delivered. It carries no kernel body, and the B-rep code passes over it for
        // that reason.
        if (feature.groupFlag) group.insert(group.begin(), feature);
        groups_.push_back(std::move(group));
    }

    /// The surfaces that no feature has taken form the last group.
    std::vector<Records> Finish(Records surfaces) && {
        // The insertion both tests and marks, so this drops the surfaces that features have taken
        // and also any repeat of a body within the list itself.
        std::erase_if(surfaces, [this](const auto& record) { return !grouped_.insert(record.body.GetBody()).second; });
        if (!surfaces.empty()) groups_.push_back(std::move(surfaces));
        return std::move(groups_);
    }

private:
    // Bodies are told apart by the address of the kernel entity, not by number or name.
    std::unordered_set<const BODY*> grouped_;
    std::vector<Records> groups_;
};

}  // namespace

// A count of zero marks a body as empty, and callers leave such bodies out.
int CountBodyLumps(MIxBODY body) { return static_cast<int>(BRK::entity_iterator<LUMP>(body.GetBody()).size()); }

// Solids go straight to the part, while surfaces wait until each feature has had its chance to
// claim them. The mesh bodies are collected last because they are indices into the finished list
// of solids.
void VelkorPart::LoadBodies(TUxViewTypeEnum viewType) {
    Records surfaces;
    for (TUxBodyExportInfo& record : ReadBodyRecords(viewType)) {
        (record.isSolid ? bodies_ : surfaces).push_back(std::move(record));
    }

    SurfaceGrouper grouper;
    for (const auto& feature : TUxSurfaceFeatureIterator(*document_).GetFeatures()) {
        TUxBodyExportInfo record{.groupName = feature->GetName()};
        FillBodyRecord(document_, feature->GetOutputBody(), record, viewType, isRootPart_);
        grouper.AddFeature(record, feature->GetOutputBody());
    }
    surfaceGroups_ = std::move(grouper).Finish(std::move(surfaces));
    CollectMeshBodies();
}

// Needs a part document, which is not tested here. Construction bodies, bodies without a scene
// node and bodies without lumps give no record, and without the body manager the result is empty.
Records VelkorPart::ReadBodyRecords(TUxViewTypeEnum viewType) const {
    const auto* bodyManager = RSe::StaticInterfaceSet().Find<IFxBodyManagerUtil>(UTxGuidForIFxBodyManagerUtil());
    if (bodyManager == nullptr) return {};

    Records records;
    for (const auto& node : bodyManager->GetBodyNodes(PartDocument()->GetPart())) {
        if (node->GetKind() == RDxBody::EKind::kConstruction) continue;
        const auto bodyNode = SMxDataUtil::SceneNodeOf<PMxBodyNode>(node);
        if (!bodyNode || CountBodyLumps(node->GetBody()) == 0) continue;

        records.push_back({.body = node->GetBody(),
                           .isSolid = node->GetKind() == RDxBody::EKind::kSolid,
                           .groupFlag = bodyNode->IsGroup(),
                           .bodyNode = bodyNode.GetTarget(),
                           .bodyNumber = bodyNode->GetId()});
        // This replaces the number and the group flag set above when it runs to its end. If it
        // returns early, those set above stand.
        FillBodyRecord(document_, node, records.back(), viewType, isRootPart_);
    }
    return records;
}

// Fills the record in stages, and each early return leaves the remaining fields as the caller set
// them. The kernel body and the solid flag are not touched, so they are the caller's to set.
void VelkorPart::FillBodyRecord(const FWxSceneDoc* document, RSeRef<RDxBody> node, TUxBodyExportInfo& record,
                                TUxViewTypeEnum viewType, bool isRootPart) {
    if (!node) return;
    record.visible = TUxVlkUtils::IsEntityVisible(document, RDxPassiveOccPath(), node, viewType, isRootPart);

    const auto bodyNode = SMxDataUtil::SceneNodeOf<PMxBodyNode>(node);
    if (!bodyNode) return;
    record.sceneNode = bodyNode;

    RSeRef<FWxRenderingStyle> color = bodyNode->GetColor();
    if (isRootPart) {
        const IFxDesignViewUtil* viewUtil = FWxDesignViewManager::GetDesignViewUtilInterface();
        const auto viewManager = document->GetDesignViewManager();
        if (viewUtil == nullptr || !viewManager) return;

        // The body node's own colour stands for the master view and for parts that are not the
        // root. Only a root part seen in another view takes the colour that its active design view
        // gives the body.
        if (viewType != TUxViewTypeEnum::kMasterView) {
            const SMxScenePath path{UCxSceneNodeUtil::GetCompNodeOf(document), bodyNode};
            bool ownColor = true;
            color = viewUtil->GetBodyColor(document, path, viewManager->GetActiveDesignView(/*orDefault=*/true),
                                           node->GetKind() == RDxBody::EKind::kSurface, ownColor);
        }
    }
    record.style = color.GetTarget();
    record.name = node->GetName();
    record.bodyNumber = node->GetId();
    record.groupFlag = bodyNode->IsGroup();
}
