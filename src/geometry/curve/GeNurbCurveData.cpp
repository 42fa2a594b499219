/*
 * Answers NURBS queries by forwarding to the held host curve and passing the results through the
 * shared answer helpers. The host's degree and counts are converted to the unsigned type of the
 * interface, and indexes are converted back to `int` for the lookups. The form and the knot type
 * are constants that do not depend on the curve.
 */
#include "geometry/curve/GeNurbCurveData.h"

#include "geometry/curve/CurveDataAnswers.h"

namespace KVX {

using namespace CurveDataAnswers;

DataReturnCodeEnum GeNurbCurveData::Interval(KVX::Interval& interval) const { return AnswerInterval(curve_, interval); }

DataReturnCodeEnum GeNurbCurveData::IsClosed(bool& closed) const {
    return Answer(closed, curve_.isClosed(OxGeContext::gTol));
}

DataReturnCodeEnum GeNurbCurveData::IsPeriodic(bool& periodic) const { return Answer(periodic, curve_.isPeriodic()); }

DataReturnCodeEnum GeNurbCurveData::DataVersion(char* version, std::size_t versionSize, char* source,
                                                std::size_t sourceSize) const {
    return AnswerDataVersion("Ge:BSpline", version, versionSize, source, sourceSize);
}

DataReturnCodeEnum GeNurbCurveData::Degree(std::uint32_t& degree) const {
    return Answer(degree, static_cast<std::uint32_t>(curve_.degree()));
}

DataReturnCodeEnum GeNurbCurveData::KnotCount(std::uint32_t& count) const {
    return Answer(count, static_cast<std::uint32_t>(curve_.numKnots()));
}

DataReturnCodeEnum GeNurbCurveData::ControlPointCount(std::uint32_t& count) const {
    return Answer(count, static_cast<std::uint32_t>(curve_.numControlPoints()));
}

DataReturnCodeEnum GeNurbCurveData::IsRational(bool& rational) const { return Answer(rational, curve_.isRational()); }

DataReturnCodeEnum GeNurbCurveData::Knot(std::uint32_t index, double& knot) const {
    return Answer(knot, curve_.knotAt(static_cast<int>(index)));
}

DataReturnCodeEnum GeNurbCurveData::ControlPoint(std::uint32_t index, double& x, double& y, double& z,
                                                 double& weight) const {
    const int position = static_cast<int>(index);
    // The point is looked up before anything is written, so an index that makes this lookup throw
    // leaves the outputs as they were.
    WriteCoordinates(curve_.controlPointAt(position), x, y, z);
    // The host's weight is asked for only when the curve is rational. Otherwise 1.0 stands in, so
    // callers can use the weight without testing `IsRational` first.
    return Answer(weight, curve_.isRational() ? curve_.weightAt(position) : 1.0);
}

// Goes through `Answer` like a real value, so a caller must look at `form` itself to learn that
// nothing is stated.
DataReturnCodeEnum GeNurbCurveData::CurveForm(CurveFormEnum& form) const {
    return Answer(form, CurveFormEnum::kUnspecified);
}

DataReturnCodeEnum GeNurbCurveData::KnotType(KnotTypeEnum& type) const {
    return Answer(type, KnotTypeEnum::kUnspecified);
}

}  // namespace KVX
