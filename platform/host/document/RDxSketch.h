#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "host/assets/GRxColor.h"
#include "host/document/RDxNode.h"
#include "host/geometry/OxGeEllipArc2d.h"
#include "host/geometry/OxGeLineSeg3d.h"
#include "host/geometry/OxGeNurbCurve2d.h"

/// The model of a sketch, in the sketch's own coordinates; its scene node places it.
class RDxSketch : public RDxNode {
public:
    struct Entity {
        /// An `RDxGeometry2` in a planar sketch, an `RDxGeometry3` in a 3D one.
        RSeRef<RDxNode> geometry;
        /// The colour that the user gave this one entity.
        GRxColor color = GRxColor::notAColor;
    };

    /// A curve that is no entity of its own, such as a stroke of a text.
    struct Outline {
        std::variant<OxGeLineSeg3d, OxGeCircArc2d, OxGeEllipArc2d, OxGeNurbCurve2d> curve;
        GRxColor color = GRxColor::notAColor;
    };

    using RDxNode::RDxNode;

    const std::vector<Entity>& GetEntities() const { return entities_; }
    const std::vector<Outline>& GetOutlines() const { return outlines_; }

    // Authoring.
    void Add(const Entity& entity) { entities_.push_back(entity); }
    void Add(Outline outline) { outlines_.push_back(std::move(outline)); }

private:
    std::vector<Entity> entities_;
    std::vector<Outline> outlines_;
};
