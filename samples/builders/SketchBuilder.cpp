/*
 * Builds sketches inside a scene document. The constructor makes the scene node with its sketch
 * and display list, and the drawing calls then add to both in call order. Lines, arcs, ellipses
 * and splines differ just in the display item they make: each passes it to `Curve`, which records
 * a new geometry in the sketch, puts the item in the display list and ties the two together on the
 * node. Points go to the sketch alone. The geometry of the latest curve is kept, so that a later
 * reference can depend on it.
 */
#include "builders/SketchBuilder.h"

#include <memory>
#include <utility>

#include "host/scene/SMxColorPrimAttr.h"
#include "host/scene/SMxDisplayList.h"
#include "host/scene/SMxDisplayListCurve2d.h"
#include "host/scene/SMxDisplayListLine.h"

namespace samples {
namespace {

template <typename Node>
RSeRef<Node> NewSketch(FWxSceneDoc& document, std::wstring name) {
    return document.NewSceneNode<Node>(document.GetComponentNode(), document.NewNode<RDxSketch>(std::move(name)));
}

}  // namespace

OxGeNurbCurve2d Spline2d(int degree, std::vector<OxGePoint2d> controlPoints, std::vector<double> weights) {
    // The knots depend on the number of control points, so they are made before the points are
    // moved into the definition.
    OxGeKnotVector knots = OxGeKnotVector::clamped(degree, static_cast<int>(controlPoints.size()));
    return OxGeNurbCurve2d({.degree = degree,
                            .knots = std::move(knots),
                            .controlPoints = std::move(controlPoints),
                            .weights = std::move(weights)});
}

SketchBuilder::SketchBuilder(FWxSceneDoc& document, std::wstring name, const OxGeMatrix3d& placement)
    : document_(&document), node_(NewSketch<SCxSketchNode>(document, std::move(name))) {
    node_->SetTransform(placement);
    // `Colour` and `Curve` fetch this list from the node and use it at once, so it has to be in
    // place before either is called.
    node_->SetDisplayList(document.GetRSeDb().New<SMxDisplayList>());
}

SketchBuilder& SketchBuilder::Colour(const GRxColor& colour) {
    // The attribute goes on the list as a whole. A second call pushes another attribute and does
    // not take the first one away.
    node_->GetDisplayList()->GetAttributes(/*create=*/true)->Push(std::make_shared<SMxColorPrimAttr>(colour));
    return *this;
}

SketchBuilder& SketchBuilder::Line(const OxGePoint2d& start, const OxGePoint2d& end, const GRxColor& colour) {
    // The curve stays in the sketch's own plane at z = 0; the node's transform does the placing.
    const OxGePoint3d from(start.x, start.y, 0);
    const OxGePoint3d to(end.x, end.y, 0);
    return Curve(document_->GetRSeDb().New<SMxDisplayListLine>(from, to), colour);
}

SketchBuilder& SketchBuilder::Arc(const OxGeCircArc2d& arc, const GRxColor& colour) {
    return Curve(document_->GetRSeDb().New<SMxDisplayListArc2>(arc), colour);
}

SketchBuilder& SketchBuilder::Ellipse(const OxGeEllipArc2d& arc, const GRxColor& colour) {
    return Curve(document_->GetRSeDb().New<SMxDisplayListEllipArc2>(arc), colour);
}

SketchBuilder& SketchBuilder::Spline(OxGeNurbCurve2d curve, const GRxColor& colour) {
    return Curve(document_->GetRSeDb().New<SMxDisplayListSpline2d>(std::move(curve)), colour);
}

SketchBuilder& SketchBuilder::Point(const OxGePoint2d& point, const GRxColor& colour) {
    // A point leaves `lastCurve_` as it is, so a reference made after it still goes to the curve
    // before the point.
    Sketch()->Add(RDxSketch::Entity{.geometry = document_->NewNode<RDxPoint2>(point), .color = colour});
    return *this;
}

SketchBuilder& SketchBuilder::Curve(RSeRef<SMxDisplayListItem> item, const GRxColor& colour) {
    // One new geometry serves the sketch entity, the drawn item and any later reference, which is
    // how the three stay matched.
    lastCurve_ = document_->NewNode<RDxGeometry2>();
    Sketch()->Add(RDxSketch::Entity{.geometry = lastCurve_, .color = colour});
    // Without an item the curve is still an entity of the sketch and still counts as the last
    // curve.
    if (item) {
        node_->GetDisplayList()->Add(item);
        node_->Draw(lastCurve_, item);
    }
    return *this;
}

SketchBuilder& SketchBuilder::Outline(RDxSketch::Outline outline) {
    Sketch()->Add(std::move(outline));
    return *this;
}

// Needs a curve added beforehand. Each call makes a new reference node, tied to the curve by a
// dependency in the document's fragment.
RSeRef<RDxSketchCurve> SketchBuilder::ReferToLastCurve() const {
    const auto reference = document_->NewNode<RDxSketchCurve>();
    document_->GetFragment().AddDependency(reference, lastCurve_);
    return reference;
}

Sketch3dBuilder::Sketch3dBuilder(FWxSceneDoc& document, std::wstring name)
    : document_(&document), node_(NewSketch<S3xSketch3dNode>(document, std::move(name))) {}

}  // namespace samples
