/*
 * Picks work planes, axes and points out of a document's scene and makes ids and labels for them.
 * KindOf ties each node class to its word in the id and its flag in the filter, and both public
 * functions rely on it, so they agree on what a work feature is.
 */
#include "export_kit/TUxWorkFeatureUtilities.h"

#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "export_kit/TUxSceneWalk.h"
#include "export_kit/TUxVisibility.h"
#include "host/scene/UCxWorkFeatureNode.h"
#include "host/store/RSeMetaType.h"

namespace TUxWorkFeatureUtilities {
namespace {

// `admitted` points to the filter's flag for the kind, which lets GetWorkFeatures test any kind
// with one expression.
struct Kind {
    std::string_view name;
    bool KVX::FilterOptions::*admitted;
};

std::optional<Kind> KindOf(RSeRef<SMxSceneNode> node) {
    if (RSeNarrow<UCxWorkplaneNode>(node)) return Kind{"WorkPlane", &KVX::FilterOptions::workPlanes};
    if (RSeNarrow<UCxWorkaxisNode>(node)) return Kind{"WorkAxis", &KVX::FilterOptions::workAxes};
    if (RSeNarrow<UCxWorkpointNode>(node)) return Kind{"WorkPoint", &KVX::FilterOptions::workPoints};
    return std::nullopt;
}

}  // namespace

void GetWorkFeatures(const FWxSceneDoc* document, const KVX::FilterOptions& filter,
                     RSeVector<RSeRef<SMxSceneNode>>& nodes, std::map<RSeRef<SMxSceneNode>, bool>& visibility,
                     TUxViewTypeEnum viewType) {
    for (const RSeRef<SMxSceneNode>& node : TUxVlkUtils::GetSceneNodes(document)) {
        const std::optional<Kind> kind = KindOf(node);
        if (!kind || !(filter.*kind->admitted)) continue;
        // The vector is appended to, not cleared, so a second call with it repeats the nodes,
        // while the map just overwrites their entries.
        nodes.push_back(node);
        visibility[node] = TUxVlkUtils::IsEntityVisible(document, {}, node, viewType, /*isRootDocument=*/true);
    }
}

void GetObjectIdAndLabel(RSeRef<SMxSceneNode> node, const KVX::UTF8String& parentId, KVX::UTF8String& id,
                         KVX::UTF16String& label) {
    const std::optional<Kind> kind = KindOf(node);
    if (!kind) return;
    // With the parent "Part", a work plane whose number is 7 gets the id "Part\WorkPlane7".
    id = fmt::format("{}\\{}{}", parentId.Str(), kind->name, node->GetId());
    label = node->GetModelNode() ? KVX::UTF16String(node->GetModelNode()->GetName()) : KVX::UTF16String();
}

}  // namespace TUxWorkFeatureUtilities
