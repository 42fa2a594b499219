/*
 * Finds the direction in which the measured geometry runs, and the rotation that turns it onto the
 * direction in which a linear dimension measures. Edges and vertices are gathered from the
 * annotation points first; a size then reads the first of them, while a location joins the two
 * points that they yield. Nothing is kept between calls, and a step that finds no usable geometry
 * ends in an empty result.
 */
#include "pmi/semantic/DimensionOrientation.h"

#include <algorithm>
#include <vector>

#include "host/annotation/RDxBrepId.h"
#include "host/document/RDxFragment.h"
#include "host/document/RDxGeometry3.h"
#include "pmi/context/Dependencies.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/Transforms.h"

namespace {

/// The edges and vertices behind each annotation point in turn. What lies beyond a point of another annotation is what
/// that one points at, and not what this dimension measures.
std::vector<RSeRef<RDxNode>> MeasuredEntities(const DUx3DDimension& dimension) {
    std::vector<RSeRef<RDxNode>> entities;
    for (const auto& point : dimension.GetAnnotationPoints()) {
        RDxNodeSet dependencies;
        point->GetFragment()->GetAllDependencies(point, dependencies);
        const auto near = NearDependencies(point);
        for (const auto& node : dependencies) {
            if (!near.contains(node)) continue;
            if (RSeRefCast<RDxEdgeCurveId>(node) || RSeRefCast<RDxRobustVertexPointId>(node)) entities.push_back(node);
        }
    }
    return entities;
}

/// The point of an edge from which a distance is measured; the origin for a curve that has no such point.
OxGePoint3d MeasuredPoint(const RDxEdgeCurveId& edge, const OxGePoint3d& referencePoint) {
    // A line gives its point nearest to the reference point, so that two parallel lines are joined
    // straight across: y = 0 and y = 5 with the reference (3, 2) give (3, 0) and (3, 5), hence (0,
    // 5).
    const RSeRef<RDxNode> curve = edge.GetCurve();
    if (const auto circle = RSeRefCast<RDxCircle3>(curve)) return circle->GetCurve().center();
    if (const auto ellipse = RSeRefCast<RDxEllipse3>(curve)) return ellipse->GetCurve().center();
    if (const auto line = RSeRefCast<RDxLine3>(curve)) {
        return line->GetCurve().closestPointTo(referencePoint, OxGeContext::gTol);
    }
    return {};
}

// Only the first entity decides: a vertex or a curved edge in front gives nothing, even when a
// straight edge follows.
std::optional<OxGeVector3d> SizeDirection(const std::vector<RSeRef<RDxNode>>& entities) {
    if (entities.empty()) return std::nullopt;
    const auto edge = RSeRefCast<RDxEdgeCurveId>(entities.front());
    const auto line = edge ? RSeRefCast<RDxLine3>(edge->GetCurve()) : RSeRef<RDxLine3>();
    return line ? std::optional(line->GetDirection()) : std::nullopt;
}

std::optional<OxGeVector3d> LocationDirection(const std::vector<RSeRef<RDxNode>>& entities,
                                              const OxGePoint3d& referencePoint) {
    std::vector<OxGePoint3d> points;
    for (const auto& entity : entities) {
        if (const auto edge = RSeRefCast<RDxEdgeCurveId>(entity)) {
            // The other branch casts to a vertex without a test, which relies on MeasuredEntities
            // letting through nothing but edges and vertices.
            points.push_back(MeasuredPoint(*edge, referencePoint));
        } else if (const auto vertex = RSeRefCast<RDxRobustVertexPointId>(entity)->GetPoint3()) {
            // A vertex on a point already held would spoil the count of two below.
            if (std::ranges::find(points, vertex->GetPoint()) == points.end()) points.push_back(vertex->GetPoint());
        }
    }
    return points.size() == 2 ? std::optional(points[1] - points[0]) : std::nullopt;
}

}  // namespace

std::optional<OxGeVector3d> GeometryDirection(const DUx3DDimension& dimension, DimensionMode mode) {
    const auto entities = MeasuredEntities(dimension);
    if (mode == DimensionMode::kSize) return SizeDirection(entities);

    OxGePoint3d referencePoint = dimension.GetState()->Data().referencePoint;
    return LocationDirection(entities, referencePoint.transformBy(dimension.GetPlacement()));
}

std::optional<KVX::Matrix3d> DimensionOrientation(const DUx3DDimension& dimension, DimensionMode mode) {
    const auto linear = RSeRefCast<DUxLinDimState>(dimension.GetState());
    if (!linear) return std::nullopt;
    OxGeVector3d direction = linear->GetDirection();
    if (direction.transformBy(dimension.GetPlacement()).isZeroLength()) return std::nullopt;

    // Two concentric edges give two points and still no direction.
    const auto geometry = GeometryDirection(dimension, mode);
    // A zero vector has no direction to compare or rotate, so that test stands first. A geometry
    // of (1, 1, 0) and a direction of (1, 0, 0) give a turn of 45 degrees; (3, 0, 0) would give
    // nothing.
    if (!geometry || geometry->isZeroLength() || geometry->isParallelTo(direction)) return std::nullopt;
    return BRKTransfToMatrix3d(geometry->rotateTo(direction));
}
