#include "export_kit/TUxAssemblyUtils.h"

#include "host/assembly/AMxAssmDoc.h"
#include "host/assembly/AMxViewLookup.h"
#include "host/assembly/RDxOccurrenceUtil.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/scene/SMxSceneTagMap.h"

namespace TUxVlkUtils {
namespace {

RSeRef<RDxBody> EffectiveBody(const AmRxAssembly& root, const RDxPassiveOccPath& path, RSeRef<RDxBody> original) {
    const auto replacement = root.FindEffectiveBody(path, original->GetId());
    return replacement ? replacement->GetNodeInComponentSpace() : original;
}

}  // namespace

bool GetInstanceColor(const FWxSceneDoc* document, RDxOccurrencePath::Span path, FWxRenderingStyle*& style,
                      bool isRootDocument) {
    style = nullptr;
    if (path.empty() || SVxDocUtil::DocumentOf(path.front()) != document) return false;
    style =
        (isRootDocument ? AMxViewLookup::FindInheritedColor(path) : AMxViewLookup::FindShownColor(path)).GetTarget();
    return style != nullptr;
}

std::vector<TUxBodyExportInfo> GetAssemblyGeometries(FWxSceneDoc* root, const RDxPassiveOccPath& path) {
    RDxOccurrencePath occurrences;
    if (root == nullptr || !path.Resolve(root->GetComponent(), occurrences)) return {};

    std::vector<TUxBodyExportInfo> records;
    for (const auto& original : BodiesOf(RDxOccurrenceUtil::GetComponent(occurrences))) {
        const RSeRef<RDxBody> effective = EffectiveBody(*AmRx::GetAssembly(root->GetRSeDb()), path, original);
        const auto look = SMxDataUtil::SceneNodeOf<PMxBodyNode>(original);
        if (!look) continue;
        TUxBodyExportInfo record;
        record.isSolid = original->GetKind() == RDxBody::EKind::kSolid;
        record.visible = original->IsVisible();
        record.name = original->GetName();
        record.style = look->GetColor().GetTarget();
        record.sceneNode = look;
        for (BODY* body : effective->GetBodies()) {
            // The scene node draws all patches of a surface, so only the first record names it.
            const bool isFirst = body == effective->GetBody();
            record.body = body;
            record.bodyNode = isFirst ? SMxDataUtil::SceneNodeOf<PMxBodyNode>(effective).GetTarget() : nullptr;
            record.bodyNumber = isFirst ? original->GetId() : original->GetBodyId(body);
            records.push_back(record);
        }
    }
    return records;
}

RSeVector<RSeRef<RDxBody>> GetWeldBodies(const FWxSceneDoc* weldment) {
    const auto* assembly = dynamic_cast<const AMxAssmDoc*>(weldment);
    return BodiesOf(assembly != nullptr ? assembly->GetWeldComponent() : RSeRef<RDxWeldComponent>{});
}

RSeVector<TUxWeldBody> GetWeldBodiesAndNodeIds(const AmRxAssembly* root, const FWxSceneDoc* weldment,
                                               const RDxOccurrencePath& path) {
    RSeVector<TUxWeldBody> beads;
    if (root == nullptr) return beads;
    const RDxPassiveOccPath stored(path);
    for (const auto& bead : GetWeldBodies(weldment)) {
        beads.push_back({.body = EffectiveBody(*root, stored, bead)->GetBody(), .nodeId = bead->GetId()});
    }
    return beads;
}

}  // namespace TUxVlkUtils
