#include "pmi/graphics/VelkorGraphicAnnotation.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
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
    ReportOtherLinesToDesignViews();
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

KVX::IdSet VelkorGraphicAnnotation::IdPath() const {
    KVX::IdSet path = context_->BaseIdSet();
    path.AddWithUniquenessCheck(id_);
    return path;
}

RSeRef<SMxSceneNode> VelkorGraphicAnnotation::OwnNode() const {
    // A design view changes a composite as a whole.
    const auto owner = OwningAnnotationNode(node_);
    return owner ? owner : node_;
}

void VelkorGraphicAnnotation::ReportToDesignViews() const {
    const auto views = context_->DesignViews();
    if (!views) return;
    // The view's word on the composites and texts around the node reaches it through the scene, as the host draws it.
    views->ApplyNodeOverrides(OwnNode(), IdPath());
}

void VelkorGraphicAnnotation::ReportOtherLinesToDesignViews() const {
    const auto views = context_->DesignViews();
    if (!views) return;
    // The callout stands for these annotations as a whole only where the view leaves them as they are, so the word of
    // a view that changes one of them goes to the elements drawn from it.
    const KVX::IdSet calloutPath = IdPath();
    for (const OtherLines& lines : otherLines_) {
        for (std::size_t index = lines.first; index < lines.end; ++index) {
            KVX::IdSet path = calloutPath;
            path.AddWithUniquenessCheck(CalloutElementId(*context_, id_, index));
            views->ApplyNodeOverrides(lines.node, path);
        }
    }
}

void VelkorGraphicAnnotation::CollectGraphics() {
    AddElementsOf(ClippedDisplayList(node_->GetDisplayList()));
    DrawnNodes drawn{node_};
    AddElementsOfAbsorbedDimensions(node_, drawn);
    AddElementsOfMembers(node_, drawn);
}

void VelkorGraphicAnnotation::AddElementsOfAbsorbedDimensions(RSeRef<UCx3DAnnotationNode> absorbing,
                                                              DrawnNodes& drawn) {
    for (const auto& absorbed : context_->AbsorbedDimensions(absorbing->Get3DAnnotation())) {
        const auto dimension = context_->NodeForAnnotation(absorbed);
        if (!dimension || !context_->IsShown(dimension) || !drawn.insert(dimension).second) continue;
        AddElementsOf(ClippedDisplayList(dimension->GetDisplayList()), {}, dimension);
        // What it absorbs in turn has no callout either, and goes where its own lines go.
        AddElementsOfAbsorbedDimensions(dimension, drawn);
    }
}

void VelkorGraphicAnnotation::AddElementsOfMembers(RSeRef<UCx3DAnnotationNode> text, DrawnNodes& drawn) {
    for (const auto& member : context_->GroupMembers(text)) {
        // Nothing of a hidden member is drawn, nor of what stands within it.
        if (!context_->IsShown(member) || !drawn.insert(member).second) continue;
        if (RSeRefCast<UCx3daCompositeNode>(member)) {
            // Of a composite, only what it adds itself has no callout of its own.
            std::unordered_set<RSeRef<SMxDisplayList>> drawnByMembers;
            CollectMemberLists(member, drawnByMembers);
            AddElementsOf(member->GetDisplayList(), drawnByMembers, member);
            continue;
        }
        AddElementsOf(member->GetDisplayList(), {}, member);
        AddElementsOfAbsorbedDimensions(member, drawn);
        // A text within the text has no callout either, nor has what stands within it.
        AddElementsOfMembers(member, drawn);
    }
}

RSeRef<SMxDisplayList> VelkorGraphicAnnotation::ClippedDisplayList(RSeRef<SMxDisplayList> list) {
    std::unique_ptr<SMxDisplayList> copy;
    try {
        if (!CMxMeshUtility::GetClipped3daDisplayListCopy(list, copy)) return list;
    } catch (const std::domain_error&) {
        // The host cannot clip around a text whose frame has no inverse (a direction of length 0): the lines are
        // drawn whole, as in a list without texts.
        return list;
    }
    return clippedLists_.emplace_back(std::move(copy)).get();
}

void VelkorGraphicAnnotation::AddElementsOf(RSeRef<SMxDisplayList> list,
                                            const std::unordered_set<RSeRef<SMxDisplayList>>& omitted,
                                            RSeRef<SMxSceneNode> standsFor) {
    const std::size_t first = records_.size();
    std::vector<CalloutElementRecord> listRecords;
    for (const DrawnItem& drawn : DrawnItemsOf(list, omitted)) AddItemToCalloutElement(drawn, listRecords);
    std::ranges::move(listRecords, std::back_inserter(records_));
    if (standsFor && records_.size() > first) {
        otherLines_.push_back({.first = first, .end = records_.size(), .node = standsFor});
    }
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
