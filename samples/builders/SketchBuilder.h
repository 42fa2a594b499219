#pragma once

#include <string>
#include <vector>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxGeometry3.h"
#include "host/scene/S3xSketch3dNode.h"
#include "host/scene/SCxSketchNode.h"

namespace samples {

/// A B-spline that starts and ends on its outer control points; rational when it is given weights.
OxGeNurbCurve2d Spline2d(int degree, std::vector<OxGePoint2d> controlPoints, std::vector<double> weights = {});

/// Adds a planar sketch to a part or an assembly, and draws in it. `placement` takes the xy plane to the sketch's.
class SketchBuilder {
public:
    SketchBuilder(FWxSceneDoc& document, std::wstring name, const OxGeMatrix3d& placement = {});

    /// The colour of the curves that have none of their own.
    SketchBuilder& Colour(const GRxColor& colour);

    SketchBuilder& Line(const OxGePoint2d& start, const OxGePoint2d& end, const GRxColor& colour = GRxColor::notAColor);
    SketchBuilder& Arc(const OxGeCircArc2d& arc, const GRxColor& colour = GRxColor::notAColor);
    SketchBuilder& Ellipse(const OxGeEllipArc2d& arc, const GRxColor& colour = GRxColor::notAColor);
    SketchBuilder& Spline(OxGeNurbCurve2d curve, const GRxColor& colour = GRxColor::notAColor);
    SketchBuilder& Point(const OxGePoint2d& point, const GRxColor& colour = GRxColor::notAColor);

    /// A curve that is drawn with any item, or not at all when the handle is empty.
    SketchBuilder& Curve(RSeRef<SMxDisplayListItem> item, const GRxColor& colour = GRxColor::notAColor);

    SketchBuilder& Outline(RDxSketch::Outline outline);

    /// What an annotation attaches to, to point at the curve that was added last.
    RSeRef<RDxSketchCurve> ReferToLastCurve() const;

    RSeRef<RDxSketch> Sketch() const { return node_->GetSketch(); }

private:
    FWxSceneDoc* document_;
    RSeRef<SCxSketchNode> node_;
    RSeRef<RDxGeometry2> lastCurve_;
};

/// Adds a 3D sketch to a part or an assembly, and fills it.
class Sketch3dBuilder {
public:
    Sketch3dBuilder(FWxSceneDoc& document, std::wstring name);

    /// `Geometry` is `RDxPoint3` or one of the classes derived from `RDxCurve3`.
    template <typename Geometry, typename Shape>
    Sketch3dBuilder& Add(const Shape& shape, const GRxColor& colour = GRxColor::notAColor) {
        node_->GetSketch()->Add(RDxSketch::Entity{.geometry = document_->NewNode<Geometry>(shape), .color = colour});
        return *this;
    }

private:
    FWxSceneDoc* document_;
    RSeRef<S3xSketch3dNode> node_;
};

}  // namespace samples
