/*
 * Turns host curves into framework curve data along short chains of factories. A circle becomes an
 * ellipse, a 2D curve is lifted to z = 0, and the last factory in the chain places the curve and
 * wraps it. The transform is handed along untouched and applied only there, since applying it on
 * the way as well would place the curve twice. Line segments and point lists both end up as
 * polylines. The caller owns each result, which has no parent.
 */
#include "geometry/curve/CurveDataFactories.h"

#include <utility>

#include "geometry/curve/GeConicData.h"
#include "geometry/curve/GeNurbCurveData.h"
#include "geometry/curve/GePolyLineData.h"

namespace {

OxGePoint3d Lift(const OxGePoint2d& point) { return {point.x, point.y, 0}; }

OxGeEllipArc3d Lift(const OxGeEllipArc2d& arc) {
    // The direction of travel lives in the normal, so the angles pass through unchanged. With the
    // major axis along +x, a counter-clockwise arc gets the minor axis z × x = +y, and a clockwise
    // one gets -z × x = -y, which makes growing angles run the other way round.
    const OxGeVector3d normal = arc.isClockWise() ? -OxGeVector3d::kZAxis : OxGeVector3d::kZAxis;
    const OxGeVector3d major(arc.majorAxis().x, arc.majorAxis().y, 0);
    return {Lift(arc.center()), major,       normal.crossProduct(major), arc.majorRadius(), arc.minorRadius(),
            arc.startAng(),     arc.endAng()};
}

OxGeNurbCurve3d Lift(const OxGeNurbCurve2d& curve) {
    const OxGeNurbCurve2d::Definition& definition = curve.getDefinitionData();
    std::vector<OxGePoint3d> points;
    points.reserve(definition.controlPoints.size());
    // Lifting adds a zero z to the control points; degree, knots, weights and periodicity carry
    // over as they are.
    for (const OxGePoint2d& point : definition.controlPoints) points.push_back(Lift(point));
    return {definition.degree, definition.knots, std::move(points), definition.weights, definition.periodic};
}

}  // namespace

CurveDataPtr CreateCurveDataFromCircArc2d(const OxGeCircArc2d& arc, const OxGeMatrix3d& transform) {
    return CreateConicDataFromEllipArc2d(OxGeEllipArc2d(arc), transform);
}

CurveDataPtr CreateCurveDataFromCircArc3d(const OxGeCircArc3d& arc, const OxGeMatrix3d& transform) {
    return CreateCurveDataFromEllipArc3d(OxGeEllipArc3d(arc), transform);
}

CurveDataPtr CreateConicDataFromEllipArc2d(const OxGeEllipArc2d& arc, const OxGeMatrix3d& transform) {
    return CreateCurveDataFromEllipArc3d(Lift(arc), transform);
}

CurveDataPtr CreateCurveDataFromEllipArc3d(OxGeEllipArc3d arc, const OxGeMatrix3d& transform) {
    // The arc came by value, so this moves a copy and leaves the caller's arc in place.
    arc.transformBy(transform);
    return std::make_unique<KVX::GeConicData>(arc, /*parent=*/nullptr);
}

CurveDataPtr CreateCurveDataFromLineSeg(const OxGePoint3d& start, const OxGePoint3d& end,
                                        const OxGeMatrix3d& transform) {
    // Transforming the two ends is enough, because an affine transform keeps a straight line
    // straight.
    return std::make_unique<KVX::GePolyLineData>(transform * start, transform * end, /*parent=*/nullptr);
}

CurveDataPtr CreateCurveDataFromNurbCurve2d(const OxGeNurbCurve2d& curve, const OxGeMatrix3d& transform) {
    return CreateCurveDataFromNurbCurve3d(Lift(curve), transform);
}

CurveDataPtr CreateCurveDataFromNurbCurve3d(OxGeNurbCurve3d curve, const OxGeMatrix3d& transform) {
    curve.transformBy(transform);
    return std::make_unique<KVX::GeNurbCurveData>(std::move(curve), /*parent=*/nullptr);
}

CurveDataPtr CreateCurveDataFromPoints(std::vector<OxGePoint3d> points, const OxGeMatrix3d& transform) {
    // The points are transformed in the by-value vector, which is then moved into the polyline.
    for (OxGePoint3d& point : points) point.transformBy(transform);
    return std::make_unique<KVX::GePolyLineData>(std::move(points), /*parent=*/nullptr);
}
