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

    /// Makes the object that stands for `node` a member of every view that changes the node, or one of the `enclosing`
    /// nodes, which run from the inside out. It takes the styles of all of them, and is visible where all of them are.
    /// Views that have been disposed are passed over.
    void ApplyNodeOverrides(RSeRef<SMxSceneNode> node, const KVX::IdSet& objectIdPath,
                            std::span<const RSeRef<SMxSceneNode>> enclosing = {}) const;

    /// The same for a body within `component`. Where a view leaves the body's visibility as it is, the body's own
    /// counts, and the view says how the component is shown.
    void ApplyBodyOverrides(RSeRef<SMxSceneNode> body, const KVX::IdSet& objectIdPath,
                            RSeRef<SMxSceneNode> component) const;

private:
    struct CreatedView {
        RSeRef<FWxDesignView> designView;
        KVX::UTF8String id;
    };

    /// `shownAsLeft` says whether the node itself is visible where a view leaves its visibility as it is.
    void ApplyOverrides(RSeRef<SMxSceneNode> node, bool shownAsLeft, const KVX::IdSet& objectIdPath,
                        std::span<const RSeRef<SMxSceneNode>> enclosing) const;

    /// Answers whether the object is visible in the view, given whether the nodes within `node` leave it so.
    bool ReportNode(const CreatedView& view, RSeRef<SMxSceneNode> node, bool shownAsLeft,
                    const KVX::IdSet& objectIdPath, bool visibleWithin) const;

    FWxSceneDoc* document_;
    KVX::UTF8String partId_;
    ExportViewScope exportView_;
    std::vector<CreatedView> views_;
};
