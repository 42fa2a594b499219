/*
 * Flattens the host's nested display lists into a plain sequence of items, each with its transform
 * to part coordinates. The walk first climbs from the requested list to its outermost parent to
 * find the transform it starts under, then descends through the nested lists and combines
 * transforms on the way. Lists marked always readable get their transform from the host's draw
 * target instead.
 */
#include "pmi/graphics/DrawnItems.h"

#include <memory>

#include "host/scene/SMxSVxClientContext.h"
#include "host/scene/SMxSceneManager.h"
#include "producer/core/RSeRefCast.h"

namespace {

const GRxDrawTarget* TextDrawTarget() {
    SMxSceneManager* scenes = SMxDataUtil::GetSceneManager();
    if (scenes == nullptr) return nullptr;
    // The text style manager's target is preferred; the client's graphics context is asked only
    // when there is none, and the result is null if that fails too.
    if (const GRxDrawTarget* target = scenes->GetTextStyleManager().GetDrawTarget()) return target;

    const SMxSVxClientContext* client = SMxSVxClientContext::Get();
    const SMxGraphicsContext* context = client != nullptr ? client->GetGraphicsContext(/*document=*/nullptr) : nullptr;
    return context != nullptr ? context->GetDrawTarget() : nullptr;
}

/// What the lists around the item draw it under. The list of a composite's member lies within that of the composite.
OxGeMatrix3d EnclosingTransform(const SMxDisplayListItem& item) {
    const auto parent = item.GetParent();
    // Recursion reaches the outermost list first, so transforms combine from the outside in. A
    // list without a parent starts from the identity.
    return parent ? ItemTransform(*parent, EnclosingTransform(*parent)) : OxGeMatrix3d::kIdentity;
}

void CollectDisplayListItems(const SMxDisplayList& list, const OxGeMatrix3d& parent,
                             const std::unordered_set<RSeRef<SMxDisplayList>>& omitted, std::vector<DrawnItem>& items) {
    // Computed once per list and shared by its items, which keeps the matrix alive for as long as
    // any of them is held.
    const auto transform = std::make_shared<const OxGeMatrix3d>(ItemTransform(list, parent));
    for (const auto& item : list) {
        // Empty entries and hot points are left out, so callers need not check the items for null.
        if (!item || RSeRefCast<DUxDisplayListHotPoint>(item)) continue;
        if (const auto nested = RSeRefCast<SMxDisplayList>(item)) {
            if (!omitted.contains(nested)) CollectDisplayListItems(*nested, *transform, omitted, items);
        } else if (item->HasTransform()) {
            // The item's own transform applies first and the list's after it: with a shift of 2
            // inside a list shifted by 10, the item lands at 12. Such an item needs a matrix of
            // its own.
            items.push_back({item, std::make_shared<const OxGeMatrix3d>(*transform * item->GetTransform())});
        } else {
            items.push_back({item, transform});
        }
    }
}

}  // namespace

void BringUpToDate(RSeRef<UCx3DAnnotationNode> node) {
    if (!node->IsUpToDate()) node->Update();
}

std::vector<DrawnItem> DrawnItemsOf(RSeRef<SMxDisplayList> list,
                                    const std::unordered_set<RSeRef<SMxDisplayList>>& omitted) {
    std::vector<DrawnItem> items;
    // Starting from the enclosing transform puts a list that is asked for by itself where it would
    // be if reached through its parent.
    if (list) CollectDisplayListItems(*list, EnclosingTransform(*list), omitted, items);
    return items;
}

std::vector<OxGePoint3d> CornersOf(const SMxDisplayListMesh& mesh) {
    std::vector<OxGePoint3d> corners;
    for (const GRxPoint3f& point : mesh.GetPoints()) corners.emplace_back(point.x, point.y, point.z);
    return corners;
}

OxGeMatrix3d ItemTransform(const SMxDisplayListItem& list, const OxGeMatrix3d& parent) {
    const OxGeMatrix3d transform = list.HasTransform() ? parent * list.GetTransform() : parent;
    const auto readable = std::dynamic_pointer_cast<SMx3DAAlwaysReadablePrimAttr>(
        list.FindAttribute(SMxPrimitiveAttrType::EPrimitiveAttrType::kAlwaysReadable));
    // The readable transform replaces the combined one, which is only an input to it; multiplying
    // the two would apply the placement twice.
    return readable ? GetTextDrawTransform(*readable, transform) : transform;
}

OxGeMatrix3d GetTextDrawTransform(const SMx3DAAlwaysReadablePrimAttr& attribute, const OxGeMatrix3d& transform) {
    const GRxDrawTarget* target = TextDrawTarget();
    return target != nullptr ? attribute.GetDrawTransform(*target, transform) : OxGeMatrix3d::kIdentity;
}
