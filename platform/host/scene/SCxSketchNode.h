#pragma once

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
        const auto found = items_.find(geometry);
        return found != items_.end() ? found->second : RSeRef<SMxDisplayListItem>{};
    }

    // Authoring.
    void Draw(RSeRef<RDxGeometry2> geometry, RSeRef<SMxDisplayListItem> item) { items_[geometry] = item; }

private:
    RSeRef<RDxSketch> sketch_;
    std::unordered_map<RSeRef<RDxGeometry2>, RSeRef<SMxDisplayListItem>> items_;
};
