#pragma once

#include <cstddef>
#include <string_view>

#include "geometry/Coordinates.h"
#include "host/geometry/OxGeCurve3d.h"
#include "kvx/api/ICurveData.h"

/// How the curve-data classes answer: each of these writes the outputs of a query and reports success.
namespace KVX::CurveDataAnswers {

template <typename T>
DataReturnCodeEnum Answer(T& out, const T& value) {
    out = value;
    return DataReturnCodeEnum::kSuccess;
}

template <typename Triple>
DataReturnCodeEnum AnswerCoordinates(const Triple& value, double& x, double& y, double& z) {
    WriteCoordinates(value, x, y, z);
    return DataReturnCodeEnum::kSuccess;
}

/// The curve's range of parameters; one without bounds when its ends are equal.
DataReturnCodeEnum AnswerInterval(const OxGeCurve3d& curve, Interval& interval);

/// The version, and the version followed by `sourceName`. Each is cut to its buffer and terminated; a null buffer, or
/// one of size 0, is left alone.
DataReturnCodeEnum AnswerDataVersion(std::string_view sourceName, char* version, std::size_t versionSize, char* source,
                                     std::size_t sourceSize);

}  // namespace KVX::CurveDataAnswers
