#include <unordered_map>

#include <fmt/xchar.h>

#include "export_kit/TUxAssemblyUtils.h"
#include "export_kit/TUxCommonUtils.h"
#include "geometry/brep/VelkorBrep.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/store/UTxMessages.h"
#include "producer/core/Lookup.h"
#include "producer/core/SourceGeometry.h"
#include "structure/assembly/BodyId.h"
#include "structure/assembly/BodyNodes.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/assembly/WalkState.h"
#include "structure/part/VelkorPart.h"

namespace {

using Records = std::vector<TUxBodyExportInfo>;

/// `position` is the bead's place in the host's list, which counts those without a body too.
TUxBodyExportInfo BeadRecord(MIxBODY body, std::size_t position, std::uint32_t nodeId) {
    TUxBodyExportInfo record;
    record.body = body;
    record.isSolid = true;
    record.name = UTxUtil::LoadUTxMessage(UTxMessageId::kWeldBeadBodyName);
    if (position > 0) record.name += fmt::format(L"_{}", position);
    record.bodyNumber = nodeId;
    return record;
}

Records BrepRecords(const RSeVector<TUxWeldBody>& beads) {
    Records records;
    for (std::size_t i = 0; i < beads.size(); ++i) {
        if (beads[i].body) records.push_back(BeadRecord(beads[i].body, i, beads[i].nodeId));
    }
    return records;
}

Records MeshRecords(const RSeVector<RSeRef<RDxBody>>& beads) {
    Records records;
    for (std::size_t i = 0; i < beads.size(); ++i) {
        BODY* body = beads[i]->GetBody();
        PMxBodyNode* bodyNode = BodyNodeOfSceneNode(beads[i]);
        if (body == nullptr || bodyNode == nullptr) continue;
        records.emplace_back(BeadRecord(body, i, bodyNode->GetNodeId(body))).bodyNode = bodyNode;
    }
    return records;
}

/// A part makes a B-rep of every record, so a bead that is wanted in both forms must have one record for both.
void AddBodyNodes(Records& records, const Records& meshRecords) {
    std::unordered_map<std::uint32_t, PMxBodyNode*> bodyNodes;
    for (const TUxBodyExportInfo& record : meshRecords) bodyNodes.emplace(record.bodyNumber, record.bodyNode);
    for (TUxBodyExportInfo& record : records) Lookup(bodyNodes, record.bodyNumber, record.bodyNode);
}

/// Nothing when B-reps are asked for and the weldment has no beads.
std::optional<Records> ReadBeadRecords(const FWxSceneDoc* weldment) {
    if (!SourceGeometryIs1Or4()) return MeshRecords(TUxVlkUtils::GetWeldBodies(weldment));

    const auto beads = TUxVlkUtils::GetWeldBodiesAndNodeIds(&RootAmRxAssembly(), weldment, CurrentOccurrencePath());
    if (beads.empty()) return std::nullopt;
    Records records = BrepRecords(beads);
    if (SourceGeometryIsNot1()) AddBodyNodes(records, MeshRecords(TUxVlkUtils::GetWeldBodies(weldment)));
    return records;
}

}  // namespace

bool VelkorAssembly::WeldBeadsLieUnderAssembly() {
    return CurrentOptions().ExportOverrideBodyUnderAssembly() && !CurrentOptions().ExportWeldBodyAsParts();
}

void VelkorAssembly::ExportWeldBodiesUnderAssembly(const AMxAssmDoc& weldment, const OxGeMatrix3d& transform,
                                                   bool visible) {
    const KVX::IdSet weldStyles = styles_->Add(weldment.GetWeldRenderingStyle().GetTarget());
    // The beads have no instance to carry their weld occurrence's colour, so they take it themselves, as they do its
    // visibility.
    const KVX::IdSet occurrenceStyles = OwnStylesOf(CurrentOccurrencePath());
    const KVX::IdSet& styles = occurrenceStyles.IsEmpty() ? weldStyles : occurrenceStyles;
    // That colour covers the faces' own, as it does where an instance carries it; the weld style does not.
    const bool ownFaceColors = occurrenceStyles.IsEmpty();
    for (const RSeRef<RDxBody> bead : TUxVlkUtils::GetWeldBodies(&weldment)) {
        if (bead->GetBody() == nullptr) continue;
        const KVX::UTF8String bodyId = ComposeBodyId(Id(), bead->GetId());
        // A bead that has been delivered already has been so in every form.
        if (CurrentRun().Load(bodyId) != nullptr) continue;
        if (SourceGeometryIs1Or4()) {
            AddChild(CreateOwnBrep(bead->GetBody(), bead->GetId(), transform, visible, styles, /*isWeld=*/true,
                                   ownFaceColors));
        }
        if (const PMxBodyNode* bodyNode = SourceGeometryIsNot1() ? BodyNodeOfSceneNode(bead) : nullptr) {
            CreateBodyMeshes(bodyNode->Currency(), bodyId, /*label=*/{}, styles, visible, ownFaceColors);
        }
    }
}

VelkorPart* VelkorAssembly::CreateWeldBeadPart(const AMxAssmDoc& weldment, bool visible, KVX::UTF8String& instanceId,
                                               KVX::UTF16String& label) {
    FWxRenderingStyle* style = weldment.GetWeldRenderingStyle().GetTarget();
    styles_->Add(style);
    std::optional<Records> records = ReadBeadRecords(document_);
    if (!records) return nullptr;
    for (TUxBodyExportInfo& record : *records) {
        record.visible = visible;
        record.style = style;
    }

    const std::wstring fullName = name_.ToWide();
    const std::wstring stem = fmt::format(L"{}_{}", TUxCommonUtils::GetFileDisplayName(fullName),
                                          UTxUtil::LoadUTxMessage(UTxMessageId::kWeldBeadPartName));
    // A real part may lie at this made-up path, and the walk would take one for the other.
    const auto path =
        MakeUniqueFileName(KVX::UTF16String(TUxCommonUtils::GetFolderFromPath(fullName) + stem + L".vkp"));
    auto part = std::make_unique<VelkorPart>(document_, path, /*isRootPart=*/false, /*weldment=*/true,
                                             /*bodiesSupplied=*/false);
    part->LoadChildren();
    part->SetBodies(*records);
    part->SetWeldmentId(Id());

    label = KVX::UTF16String(stem + L":1");
    instanceId = ClaimUniqueId(KVX::UTF8String(label));
    return &Register(std::move(part));
}
