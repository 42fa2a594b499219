/*
 * Fills the outputs of curve-data queries that take more than an assignment: the parameter range,
 * and version texts cut to the caller's buffers.
 */
#include "geometry/curve/CurveDataAnswers.h"

#include <string>

#include "kvx/api/MathUtil.h"

namespace KVX::CurveDataAnswers {
namespace {

constexpr std::string_view kDataVersion = "0";

void CopyBounded(std::string_view text, char* buffer, std::size_t size) {
    // `copy` returns the number of characters it wrote, which is the index for the terminator.
    // With a size of 4, "0abcd" becomes "0ab" and the terminator lands at index 3.
    if (buffer != nullptr && size > 0) buffer[text.copy(buffer, size - 1)] = '\0';
}

}  // namespace

DataReturnCodeEnum AnswerInterval(const OxGeCurve3d& curve, Interval& interval) {
    // Ends that differ by no more than the tolerance count as equal.
    if (MathUtil::IsEqual(curve.startParam(), curve.endParam(), MathUtil::kPARAMTOLERANCE)) {
        return Answer(interval, Interval(Interval::IntervalTypeEnum::kUnbounded));
    }
    return Answer(interval, Interval(Interval::IntervalTypeEnum::kFinite, curve.startParam(), curve.endParam()));
}

DataReturnCodeEnum AnswerDataVersion(std::string_view sourceName, char* version, std::size_t versionSize, char* source,
                                     std::size_t sourceSize) {
    CopyBounded(kDataVersion, version, versionSize);
    CopyBounded(std::string(kDataVersion).append(sourceName), source, sourceSize);
    return DataReturnCodeEnum::kSuccess;
}

}  // namespace KVX::CurveDataAnswers
