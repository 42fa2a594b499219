/*
 * Collects the indexed meshes that hang below the document's client-graphics root. The walk goes
 * down a fixed chain, from collection to graphics to group to display-list item; a part has one
 * more level, its part nodes, above the collections. On the way down the node ids are joined into
 * a text, which together with a running item number goes into the mesh's id. One walk object
 * serves one call: it gathers meshes as it visits and gives them up at the end.
 */
#include "geometry/mesh/ClientGraphics.h"

#include <string>
#include <utility>

#include "geometry/style/NamedStyle.h"
#include "geometry/style/StyleCreation.h"
#include "host/document/FWxSceneDoc.h"
#include "host/scene/PMxPartNode.h"
#include "host/scene/SMxClientGraphicsNodes.h"
#include "host/scene/SMxColorPrimAttr.h"
#include "host/scene/SMxDisplayList.h"
#include "kvx/api/ObjectIdUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/RSeRefCast.h"

namespace {

/// A scene node, with the ids of the nodes from the client-graphics root down to it written one after the other.
template <typename Node>
struct Branch {
    RSeRef<Node> node;
    std::string idText;
};

// Keeps the children that cast to `Child`, in their order, and drops the others with all that is
// below them. A parent with the text "12" and a child with id 3 give "123".
template <typename Child, typename Parent>
std::vector<Branch<Child>> BranchesOf(const Branch<Parent>& parent) {
    std::vector<Branch<Child>> branches;
    for (const auto& node : parent.node->GetChildren()) {
        if (const auto child = RSeRefCast<Child>(node)) {
            branches.push_back({child, parent.idText + std::to_string(child->GetId())});
        }
    }
    return branches;
}

/// Empty unless the collection draws a feature.
std::wstring FeatureNameOf(RSeRef<SMxClientGraphicsCollectionNode> collection) {
    // A collection that is not a feature node, or a node without a feature, gives the empty name
    // that `AddMesh` replaces by a numbered label.
    const auto featureNode = RSeRefCast<UCxClientFeatureNode>(collection);
    return featureNode && featureNode->GetFeature() ? featureNode->GetFeature()->GetName() : std::wstring();
}

class ClientGraphicsWalk {
public:
    ClientGraphicsWalk(FWxSceneDoc& document, const KVX::UTF8String& ownerId, KVX::UnitTypeEnum displayLengthUnit,
                       KVX::IdSet& textureIds)
        : document_(document), ownerId_(ownerId), displayLengthUnit_(displayLengthUnit), textureIds_(textureIds) {}

    // A template because the collections hang below part nodes in a part, but directly below the
    // root in an assembly.
    template <typename Parent>
    void VisitCollectionsOf(const Branch<Parent>& parent) {
        for (const auto& collection : BranchesOf<SMxClientGraphicsCollectionNode>(parent)) {
            const std::wstring featureName = FeatureNameOf(collection.node);
            for (const auto& graphics : BranchesOf<SMxCustomGraphicsNode>(collection)) {
                for (const auto& group : BranchesOf<SMxCustomGraphicsGroupDLNode>(graphics)) {
                    VisitGroup(group, featureName);
                }
            }
        }
    }

    // Moves the list out, so it is to be called once, after the last visit.
    ClientGraphicsMeshes TakeMeshes() { return std::move(meshes_); }

private:
    using Group = Branch<SMxCustomGraphicsGroupDLNode>;

    void VisitGroup(const Group& group, const std::wstring& featureName) {
        // Returning here leaves `itemNumber_` as it was, so the items of a hidden group use up no
        // numbers.
        if (!group.node->GetVisible() || !group.node->GetDisplayList()) return;
        for (const auto& item : *group.node->GetDisplayList()) {
            if (const auto mesh = RSeRefCast<SMxDisplayListIndexedMesh>(item)) AddMesh(mesh, group, featureName);
            // If the first visible group holds a mesh, an item of another kind and a mesh, the
            // meshes get 0 and 2, and the next visible group goes on at 3.
            ++itemNumber_;
        }
    }

    void AddMesh(RSeRef<SMxDisplayListIndexedMesh> item, const Group& group, const std::wstring& featureName) {
        // The numbers have no separator, so different items can spell the same text.
        const KVX::UTF8String idText = group.idText + std::to_string(itemNumber_);
        // All meshes of a named feature share its name as their label; without a name, item 4 is
        // labelled "ClientFeature4".
        const std::wstring label = featureName.empty() ? L"ClientFeature" + std::to_wstring(itemNumber_) : featureName;
        // The text "12" followed by 3 and the text "1" followed by 23 both spell "123", so the
        // composed id has to pass through `ClaimUniqueId`.
        auto mesh = std::make_unique<VelkorIndexedMesh>(
            ClaimUniqueId(KVX::ObjectIdUtil::ComposeTripleSegmentId(ownerId_, idText)), KVX::UTF16String(label), item,
            group.node->GetTransform());
        mesh->SetDisplayLengthUnit(displayLengthUnit_);
        // When no style comes back, the polygon styles are left unset and the mesh is still kept.
        if (FWxRenderingStyle* style = StyleOf(*item, *group.node)) {
            mesh->SetPolygonStyles({RenderingStyleSet(style, &textureIds_)});
        }
        meshes_.push_back(std::move(mesh));
    }

    FWxRenderingStyle* StyleOf(const SMxDisplayListItem& item, const SMxCustomGraphicsGroupDLNode& group) const {
        // The cast gives null both when the item has no colour attribute and when the attribute is
        // of another type; the style lookup then gets no material.
        const auto shading = std::dynamic_pointer_cast<SMxColorMaterialPrimAttr>(
            item.FindAttribute(SMxPrimitiveAttrType::EPrimitiveAttrType::kColor));
        return FindOrAddNamedStyle(document_, group.GetRenderStyleName(), shading ? &shading->GetMaterial() : nullptr,
                                   /*newName=*/{});
    }

    FWxSceneDoc& document_;
    // Held by reference, as are the document and the texture set, so the walk must not outlive the
    // call that made it.
    const KVX::UTF8String& ownerId_;
    KVX::UnitTypeEnum displayLengthUnit_;
    KVX::IdSet& textureIds_;
    /// Counts the items of all visible groups, meshes or not.
    int itemNumber_ = 0;
    ClientGraphicsMeshes meshes_;
};

Branch<SMxSceneNode> RootBranch(RSeRef<SMxSceneNode> root) { return {root, std::to_string(root->GetId())}; }

}  // namespace

ClientGraphicsMeshes CreatePartClientGraphics(FWxSceneDoc& document, const KVX::UTF8String& ownerId,
                                              KVX::UnitTypeEnum displayLengthUnit, KVX::IdSet& textureIds) {
    ClientGraphicsWalk walk(document, ownerId, displayLengthUnit, textureIds);
    if (const auto root = document.GetClientGraphicsRoot()) {
        // `BranchesOf` returns branches that hold their own node and text, so the temporary root
        // branch may end before the loop body runs.
        for (const auto& partNode : BranchesOf<PMxPartNode>(RootBranch(root))) walk.VisitCollectionsOf(partNode);
    }
    return walk.TakeMeshes();
}

ClientGraphicsMeshes CreateAssemblyClientGraphics(FWxSceneDoc& document, const KVX::UTF8String& ownerId,
                                                  KVX::UnitTypeEnum displayLengthUnit, KVX::IdSet& textureIds) {
    ClientGraphicsWalk walk(document, ownerId, displayLengthUnit, textureIds);
    if (const auto root = document.GetClientGraphicsRoot()) walk.VisitCollectionsOf(RootBranch(root));
    return walk.TakeMeshes();
}
