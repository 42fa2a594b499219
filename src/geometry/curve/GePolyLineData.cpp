/*
 * Answers polyline queries from the stored points alone; the interval and the flags are constants,
 * the same for any list of points.
 */
#include "geometry/curve/GePolyLineData.h"

#include "geometry/curve/CurveDataAnswers.h"

namespace KVX {

using namespace CurveDataAnswers;

DataReturnCodeEnum GePolyLineData::Interval(KVX::Interval& interval) const {
    return Answer(interval, KVX::Interval(KVX::Interval::IntervalTypeEnum::kFinite, 0.0, 1.0));
}

DataReturnCodeEnum GePolyLineData::IsClosed(bool& closed) const { return Answer(closed, false); }

DataReturnCodeEnum GePolyLineData::IsPeriodic(bool& periodic) const { return Answer(periodic, false); }

DataReturnCodeEnum GePolyLineData::DataVersion(char* version, std::size_t versionSize, char* source,
                                               std::size_t sourceSize) const {
    return AnswerDataVersion("Ge:polyline", version, versionSize, source, sourceSize);
}

// Must agree with `Parameter`, which answers `kNoData` for every index.
DataReturnCodeEnum GePolyLineData::HasParameters(bool& hasParameters) const { return Answer(hasParameters, false); }

DataReturnCodeEnum GePolyLineData::PointCount(std::uint32_t& count) const {
    return Answer(count, static_cast<std::uint32_t>(points_.size()));
}

DataReturnCodeEnum GePolyLineData::Point(std::uint32_t index, double& x, double& y, double& z) const {
    // `at` checks the index before the coordinates are written, so a call that throws here leaves
    // x, y and z unchanged.
    return AnswerCoordinates(points_.at(index), x, y, z);
}

}  // namespace KVX
