#pragma once

#include <cstdint>
#include <unordered_map>

#include "host/document/RDxGeometry2.h"
#include "host/document/RDxSketch.h"
#include "host/scene/SMxDisplayListItem.h"
#include "host/scene/SMxSceneNode.h"

/// Shows a planar sketch; its transform takes the xy plane to the sketch's plane.
class SCxSketchNode : public SMxSceneNode {
public:
    explicit SCxSketchNode(RSeRef<RDxSketch> sketch) : SMxSceneNode(sketch), sketch_(sketch) {}

    RSeRef<RDxSketch> GetSketch() const { return sketch_; }

    /// The item that draws a curve of the sketch; empty for one that is not drawn.
    RSeRef<SMxDisplayListItem> LookUp(RSeRef<RDxGeometry2> geometry) const {
        const auto found = items_.find(geometry->GetId());
        return found != items_.end() ? found->second : RSeRef<SMxDisplayListItem>{};
    }

    // Authoring.
    void Draw(RSeRef<RDxGeometry2> geometry, RSeRef<SMxDisplayListItem> item) { items_[geometry->GetId()] = item; }

private:
    RSeRef<RDxSketch> sketch_;

    /// By node id rather than by handle, so that a walk in the order of making reads the table in order.
    std::unordered_map<std::uint32_t, RSeRef<SMxDisplayListItem>> items_;
};
