#pragma once

#include <cstddef>
#include <cstdint>

#include "kvx/api/Interval.h"

namespace KVX {

enum class DataReturnCodeEnum { kSuccess = 0, kNotApplicable = 1, kNoData = 5 };

class IConicData;
class INurbsCurveData;
class IPolyLineData;

/// Receives curve data as the kind that it is.
class CurveDataVisitor {
public:
    virtual ~CurveDataVisitor() = default;

    virtual void Visit(const IConicData& conic) = 0;
    virtual void Visit(const INurbsCurveData& nurbs) = 0;
    virtual void Visit(const IPolyLineData& polyLine) = 0;
};

/// Geometric data, which may be a piece of larger data: its parent, which must outlive it.
class IBaseData {
public:
    explicit IBaseData(const IBaseData* parent) : parent_(parent) {}
    virtual ~IBaseData() = default;

    /// Null for data that stands alone.
    const IBaseData* Parent() const { return parent_; }

private:
    const IBaseData* parent_;
};

/// The mathematical form of a curve. Queries write their outputs only when they answer `kSuccess`.
class ICurveData : public IBaseData {
public:
    using IBaseData::IBaseData;

    virtual DataReturnCodeEnum Interval(KVX::Interval& interval) const = 0;
    virtual DataReturnCodeEnum IsClosed(bool& closed) const = 0;
    virtual DataReturnCodeEnum IsPeriodic(bool& periodic) const = 0;
    virtual void AcceptVisitor(CurveDataVisitor& visitor) const = 0;

    /// The version of the data's layout, alone and followed by the name of its source. Each text is cut to fit its
    /// buffer, terminator included.
    virtual DataReturnCodeEnum DataVersion(char* version, std::size_t versionSize, char* source,
                                           std::size_t sourceSize) const = 0;
};

/// An arc of a conic section. Its parameter is the angle from the major axis.
class IConicData : public ICurveData {
public:
    /// A circle is an ellipse of ratio 1.
    enum class ConicTypeEnum : std::uint32_t { kEllipse = 0 };

    using ICurveData::ICurveData;

    void AcceptVisitor(CurveDataVisitor& visitor) const final { visitor.Visit(*this); }

    virtual DataReturnCodeEnum ConicType(ConicTypeEnum& type) const = 0;
    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Normal(double& x, double& y, double& z) const = 0;
    /// As long as the major radius.
    virtual DataReturnCodeEnum MajorAxis(double& x, double& y, double& z) const = 0;
    /// The minor radius over the major one.
    virtual DataReturnCodeEnum Ratio(double& ratio) const = 0;
    virtual DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum EndPoint(double& x, double& y, double& z) const = 0;

    /// Of parabolas and hyperbolas; `kNotApplicable` for an ellipse.
    virtual DataReturnCodeEnum FocalDistance(double& distance) const = 0;
    virtual DataReturnCodeEnum SemiAxis(double& length) const = 0;
    virtual DataReturnCodeEnum SemiImaginaryAxis(double& length) const = 0;
};

class INurbsCurveData : public ICurveData {
public:
    enum class CurveFormEnum : std::uint64_t { kUnspecified = 0 };
    enum class KnotTypeEnum : std::uint64_t { kUnspecified = 0 };

    using ICurveData::ICurveData;

    void AcceptVisitor(CurveDataVisitor& visitor) const final { visitor.Visit(*this); }

    virtual DataReturnCodeEnum Degree(std::uint32_t& degree) const = 0;
    virtual DataReturnCodeEnum KnotCount(std::uint32_t& count) const = 0;
    virtual DataReturnCodeEnum ControlPointCount(std::uint32_t& count) const = 0;
    virtual DataReturnCodeEnum IsRational(bool& rational) const = 0;
    virtual DataReturnCodeEnum Knot(std::uint32_t index, double& knot) const = 0;
    virtual DataReturnCodeEnum ControlPoint(std::uint32_t index, double& x, double& y, double& z,
                                            double& weight) const = 0;
    virtual DataReturnCodeEnum CurveForm(CurveFormEnum& form) const = 0;
    virtual DataReturnCodeEnum KnotType(KnotTypeEnum& type) const = 0;
};

class IPolyLineData : public ICurveData {
public:
    using ICurveData::ICurveData;

    void AcceptVisitor(CurveDataVisitor& visitor) const final { visitor.Visit(*this); }

    /// Whether each point comes with its parameter.
    virtual DataReturnCodeEnum HasParameters(bool& hasParameters) const = 0;
    virtual DataReturnCodeEnum PointCount(std::uint32_t& count) const = 0;
    virtual DataReturnCodeEnum Point(std::uint32_t index, double& x, double& y, double& z) const = 0;
    /// `kNoData` without parameters.
    virtual DataReturnCodeEnum Parameter(std::uint32_t index, double& parameter) const = 0;
};

}  // namespace KVX
