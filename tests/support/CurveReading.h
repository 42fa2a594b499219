#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "host/geometry/OxGePoint3d.h"
#include "kvx/api/ICurveData.h"
#include "kvx/api/IWorkFeature.h"

// Reads curves and work features into host points, which compare within the global tolerance.

inline void PrintTo(const OxGePoint3d& point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

/// What a query with three coordinates as its outputs writes.
template <typename Object, typename Query>
OxGePoint3d Read(const Object& object, Query query) {
    OxGePoint3d point;
    (object.*query)(point.x, point.y, point.z);
    return point;
}

/// The start, centre and end of a conic; the control points of a spline; the points of a polyline.
inline std::vector<OxGePoint3d> DefiningPoints(const KVX::ICurveData& data) {
    struct Reader : KVX::CurveDataVisitor {
        void Visit(const KVX::IConicData& conic) override {
            points = {Read(conic, &KVX::IConicData::StartPoint), Read(conic, &KVX::IConicData::Center),
                      Read(conic, &KVX::IConicData::EndPoint)};
        }
        void Visit(const KVX::INurbsCurveData& nurbs) override {
            std::uint32_t count = 0;
            double weight = 0;
            nurbs.ControlPointCount(count);
            points.resize(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                nurbs.ControlPoint(i, points[i].x, points[i].y, points[i].z, weight);
            }
        }
        void Visit(const KVX::IPolyLineData& polyLine) override {
            std::uint32_t count = 0;
            polyLine.PointCount(count);
            points.resize(count);
            for (std::uint32_t i = 0; i < count; ++i) polyLine.Point(i, points[i].x, points[i].y, points[i].z);
        }

        std::vector<OxGePoint3d> points;
    } reader;
    data.AcceptVisitor(reader);
    return reader.points;
}

/// The two corners of a plane's extents; none when it has none.
inline std::vector<OxGePoint3d> Corners(const KVX::IWorkPlane& plane) {
    OxGePoint3d first;
    OxGePoint3d second;
    if (!plane.Extents(first.x, first.y, first.z, second.x, second.y, second.z)) return {};
    return {first, second};
}
