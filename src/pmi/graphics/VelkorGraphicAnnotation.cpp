#include "pmi/graphics/VelkorGraphicAnnotation.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "geometry/style/ItemStyles.h"
#include "host/annotation/CMxMeshUtility.h"
#include "host/scene/SMxDisplayListText.h"
#include "kvx/pmi/SemanticExtensionData.h"
#include "pmi/context/VelkorPMIContext.h"
#include "pmi/graphics/VelkorAnnotationCalloutElement.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/Units.h"
#include "structure/views/VelkorDesignViewSet.h"

namespace {

/// The lists within that of a composite that draw its members, each of which has a callout of its own. Those of a
/// composite within it draw what that composite adds itself, and stay.
void CollectMemberLists(RSeRef<UCx3DAnnotationNode> composite, std::unordered_set<RSeRef<SMxDisplayList>>& lists) {
    for (const auto& child : composite->GetChildren()) {
        const auto member = RSeRefCast<UCx3DAnnotationNode>(child);
        if (RSeRefCast<UCx3daCompositeNode>(member)) {
            CollectMemberLists(member, lists);
        } else if (member && member->GetDisplayList()) {
            lists.insert(member->GetDisplayList());
        }
    }
}

}  // namespace

VelkorGraphicAnnotation::VelkorGraphicAnnotation(RSeRef<UCx3DAnnotationNode> node, VelkorPMIContext& context)
    : node_(node),
      context_(&context),
      id_(context.AnnotationId(node->Get3DAnnotation())),
      label_(KindNameForType(node->Get3DAnnotation()->GetType())) {
    ReportToDesignViews();
    CollectGraphics();
}

KVX::IsValueSpecifiedEnum VelkorGraphicAnnotation::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                                         KVX::ExtensionDataContent& content) const {
    if (typeId != PMI3DAExtensionData::SemanticExtensionData::kExtensionDataTypeId) return KVX::kNotSpecified;
    const auto* record = context_->Registry().FindSemanticData(id_);
    if (record == nullptr) return KVX::kNotSpecified;
    return KVX::Specify(content, record->AsExtensionDataContent(kModelLengthUnit));
}

KVX::AnnotationCalloutChildId VelkorGraphicAnnotation::CalloutElementAt(std::size_t index) const {
    return KVX::AnnotationCalloutChildId(Register(std::make_unique<VelkorAnnotationCalloutElement>(
        context_->shared_from_this(), id_, records_.at(index), index)));
}

bool VelkorGraphicAnnotation::AnnotationPlaneId(KVX::UTF8String& id) const {
    const RSeRef<SMxDisplayList> list = node_->GetDisplayList();
    context_->SetPlaneOwnerId(id_);
    return context_->AnnotationPlaneId(node_, id, list ? list->GetNetXform() : OxGeMatrix3d::kIdentity);
}

void VelkorGraphicAnnotation::ReportToDesignViews() const {
    const auto views = context_->DesignViews();
    if (!views) return;

    KVX::IdSet path = context_->BaseIdSet();
    path.AddWithUniquenessCheck(id_);
    // A design view changes a composite as a whole; the composites and texts around it hold it as the part does.
    const auto owner = OwningAnnotationNode(node_);
    views->ApplyNodeOverrides(owner ? owner : node_, path);
}

void VelkorGraphicAnnotation::CollectGraphics() {
    AddElementsOf(ClippedDisplayList(node_->GetDisplayList()));

    if (const auto dimension = context_->NodeForAnnotation(context_->FindAbsorbedDimension(node_->Get3DAnnotation()))) {
        AddElementsOf(ClippedDisplayList(dimension->GetDisplayList()));
    }
    AddElementsOfMembers(node_);
}

void VelkorGraphicAnnotation::AddElementsOfMembers(RSeRef<UCx3DAnnotationNode> text) {
    for (const auto& member : context_->GroupMembers(text)) {
        if (RSeRefCast<UCx3daCompositeNode>(member)) {
            // Of a composite, only what it adds itself has no callout of its own.
            std::unordered_set<RSeRef<SMxDisplayList>> drawnByMembers;
            CollectMemberLists(member, drawnByMembers);
            AddElementsOf(member->GetDisplayList(), drawnByMembers);
        } else {
            AddElementsOf(member->GetDisplayList());
            // A text within the text has no callout either, nor has what stands within it.
            AddElementsOfMembers(member);
        }
    }
}

RSeRef<SMxDisplayList> VelkorGraphicAnnotation::ClippedDisplayList(RSeRef<SMxDisplayList> list) {
    std::unique_ptr<SMxDisplayList> copy;
    if (!CMxMeshUtility::GetClipped3daDisplayListCopy(list, copy)) return list;
    return clippedLists_.emplace_back(std::move(copy)).get();
}

void VelkorGraphicAnnotation::AddElementsOf(RSeRef<SMxDisplayList> list,
                                            const std::unordered_set<RSeRef<SMxDisplayList>>& omitted) {
    std::vector<CalloutElementRecord> listRecords;
    for (const DrawnItem& drawn : DrawnItemsOf(list, omitted)) AddItemToCalloutElement(drawn, listRecords);
    std::ranges::move(listRecords, std::back_inserter(records_));
}

void VelkorGraphicAnnotation::AddItemToCalloutElement(const DrawnItem& drawn,
                                                      std::vector<CalloutElementRecord>& listRecords) {
    KVX::UTF8String styleId;
    CreateItemLineStyle(drawn.item, styleId);
    if (RSeRefCast<SMxDisplayListText>(drawn.item)) {
        records_.push_back({.items = {drawn}, .lineStyleId = std::move(styleId)});
        return;
    }

    const auto group = std::ranges::find(listRecords, styleId, &CalloutElementRecord::lineStyleId);
    if (group != listRecords.end()) {
        group->items.push_back(drawn);
    } else {
        listRecords.push_back({.items = {drawn}, .lineStyleId = std::move(styleId)});
    }
}
