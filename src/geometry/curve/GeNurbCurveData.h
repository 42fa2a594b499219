/*
 * Wraps one host NURBS curve as curve data. The curve is moved in at construction and there is no
 * setter, so the getters, all const, keep describing the same curve. Knots and control points are
 * fetched one at a time by index, with the counts as their bounds.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "host/geometry/OxGeNurbCurve3d.h"
#include "kvx/api/ICurveData.h"

namespace KVX {

/// A NURBS curve. Every weight of one that is not rational is 1. The index getters throw `std::out_of_range`.
class GeNurbCurveData final : public INurbsCurveData {
public:
    // Takes the curve by value, so a caller that is done with its own can move it in, and one that
    // still needs it passes a copy.
    GeNurbCurveData(OxGeNurbCurve3d curve, const IBaseData* parent)
        : INurbsCurveData(parent), curve_(std::move(curve)) {}

    DataReturnCodeEnum Interval(KVX::Interval& interval) const override;
    DataReturnCodeEnum IsClosed(bool& closed) const override;
    DataReturnCodeEnum IsPeriodic(bool& periodic) const override;
    DataReturnCodeEnum DataVersion(char* version, std::size_t versionSize, char* source,
                                   std::size_t sourceSize) const override;

    DataReturnCodeEnum Degree(std::uint32_t& degree) const override;
    DataReturnCodeEnum KnotCount(std::uint32_t& count) const override;
    DataReturnCodeEnum ControlPointCount(std::uint32_t& count) const override;
    DataReturnCodeEnum IsRational(bool& rational) const override;
    DataReturnCodeEnum Knot(std::uint32_t index, double& knot) const override;
    DataReturnCodeEnum ControlPoint(std::uint32_t index, double& x, double& y, double& z,
                                    double& weight) const override;
    DataReturnCodeEnum CurveForm(CurveFormEnum& form) const override;
    DataReturnCodeEnum KnotType(KnotTypeEnum& type) const override;

private:
    OxGeNurbCurve3d curve_;
};

}  // namespace KVX
