/*
 * Answers conic queries from a held host arc and two values worked out once in the constructor.
 * The longer axis and the radius ratio come from the two helpers below, because the host may give
 * its minor radius the larger value. The centre, normal, end points and interval are read from the
 * host arc at the time of the call.
 */
#include "geometry/curve/GeConicData.h"

#include <algorithm>

#include "geometry/curve/CurveDataAnswers.h"
#include "kvx/api/MathUtil.h"

namespace KVX {
namespace {

using namespace CurveDataAnswers;

// Radii 2 and 5 give 0.4 in either order. When both are zero, the guard answers 1.0 instead of
// dividing zero by zero.
double SmallerOverLargerRadius(const OxGeEllipArc3d& arc) {
    const double larger = std::max(arc.majorRadius(), arc.minorRadius());
    return larger > 0 ? std::min(arc.majorRadius(), arc.minorRadius()) / larger : 1.0;
}

OxGeVector3d LongerAxis(const OxGeEllipArc3d& arc) {
    // The tolerance keeps the rounding of a transform from turning a circle's axis by a quarter.
    const bool swapped = arc.majorRadius() == 0 ||
                         MathUtil::IsGreaterThan(arc.minorRadius() / arc.majorRadius(), 1.0, MathUtil::kZEROTOLERANCE);
    // With major radius 2 and minor radius 5 the quotient 2.5 exceeds 1, so the minor axis times 5
    // is returned. The zero test comes first in the condition to keep the division from running on
    // a zero major radius.
    return swapped ? arc.minorAxis() * arc.minorRadius() : arc.majorAxis() * arc.majorRadius();
}

}  // namespace

// Both helpers read the parameter and not `arc_`, so the order of the members does not matter
// here.
GeConicData::GeConicData(const OxGeEllipArc3d& arc, const IBaseData* parent)
    : IConicData(parent), arc_(arc), majorAxis_(LongerAxis(arc)), ratio_(SmallerOverLargerRadius(arc)) {}

DataReturnCodeEnum GeConicData::Interval(KVX::Interval& interval) const { return AnswerInterval(arc_, interval); }

DataReturnCodeEnum GeConicData::IsClosed(bool& closed) const {
    return Answer(closed, arc_.isClosed(OxGeContext::gTol));
}

DataReturnCodeEnum GeConicData::IsPeriodic(bool& periodic) const { return Answer(periodic, arc_.isPeriodic()); }

DataReturnCodeEnum GeConicData::DataVersion(char* version, std::size_t versionSize, char* source,
                                            std::size_t sourceSize) const {
    return AnswerDataVersion("Ge:Conic", version, versionSize, source, sourceSize);
}

// A circle is answered as an ellipse too; it shows only in a ratio of 1.
DataReturnCodeEnum GeConicData::ConicType(ConicTypeEnum& type) const { return Answer(type, ConicTypeEnum::kEllipse); }

DataReturnCodeEnum GeConicData::Center(double& x, double& y, double& z) const {
    return AnswerCoordinates(arc_.center(), x, y, z);
}

DataReturnCodeEnum GeConicData::Normal(double& x, double& y, double& z) const {
    return AnswerCoordinates(arc_.normal(), x, y, z);
}

DataReturnCodeEnum GeConicData::MajorAxis(double& x, double& y, double& z) const {
    return AnswerCoordinates(majorAxis_, x, y, z);
}

DataReturnCodeEnum GeConicData::Ratio(double& ratio) const { return Answer(ratio, ratio_); }

DataReturnCodeEnum GeConicData::StartPoint(double& x, double& y, double& z) const {
    return AnswerCoordinates(arc_.startPoint(), x, y, z);
}

DataReturnCodeEnum GeConicData::EndPoint(double& x, double& y, double& z) const {
    return AnswerCoordinates(arc_.endPoint(), x, y, z);
}

}  // namespace KVX
