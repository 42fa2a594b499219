#pragma once

#include <span>
#include <vector>

#include "host/document/FWxDesignView.h"
#include "host/scene/SMxSceneNode.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/UTF8String.h"
#include "structure/views/ExportViewScope.h"

class FWxSceneDoc;
class VelkorView;

/// The design views of one part. While it lives, the document is shown in the export's design view, so the part is its
/// only owner; what may outlive the part holds a `std::weak_ptr`.
class VelkorDesignViewSet {
public:
    VelkorDesignViewSet(FWxSceneDoc* document, KVX::UTF8String partId);

    /// Registers a view, with its camera, for each design view but the system's own, and appends it to `views`.
    void CreateViews(std::vector<VelkorView*>& views);

    /// Makes the object that stands for `node` a member of every view that changes the node or one above it, up to
    /// the part's own node. In each such view it is visible where all of those nodes are, each by the view's word where
    /// the view sets it and by the node's own flag where the view leaves it; it takes the styles that the view gives
    /// any of them, from the inside out. Without `node`, the part's own node stands alone. Views that have been
    /// disposed are passed over.
    void ApplyNodeOverrides(RSeRef<SMxSceneNode> node, const KVX::IdSet& objectIdPath) const;

private:
    struct CreatedView {
        RSeRef<FWxDesignView> designView;
        KVX::UTF8String id;
    };

    /// `node` and the nodes above it, up to and with the part's own node.
    std::vector<RSeRef<SMxSceneNode>> NodesUpToThePart(RSeRef<SMxSceneNode> node) const;

    void ReportNodes(const CreatedView& view, std::span<const RSeRef<SMxSceneNode>> nodes,
                     const KVX::IdSet& objectIdPath) const;

    FWxSceneDoc* document_;
    KVX::UTF8String partId_;
    ExportViewScope exportView_;
    std::vector<CreatedView> views_;
};
