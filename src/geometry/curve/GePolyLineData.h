#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/geometry/OxGePoint3d.h"
#include "kvx/api/ICurveData.h"

namespace KVX {

/// Straight pieces through a list of points, over the interval from 0 to 1. It never counts as closed, even when it
/// ends where it starts.
class GePolyLineData final : public IPolyLineData {
public:
    GePolyLineData(std::vector<OxGePoint3d> points, const IBaseData* parent)
        : IPolyLineData(parent), points_(std::move(points)) {}
    GePolyLineData(const OxGePoint3d& start, const OxGePoint3d& end, const IBaseData* parent)
        : IPolyLineData(parent), points_{start, end} {}

    DataReturnCodeEnum Interval(KVX::Interval& interval) const override;
    DataReturnCodeEnum IsClosed(bool& closed) const override;
    DataReturnCodeEnum IsPeriodic(bool& periodic) const override;
    DataReturnCodeEnum DataVersion(char* version, std::size_t versionSize, char* source,
                                   std::size_t sourceSize) const override;

    DataReturnCodeEnum HasParameters(bool& hasParameters) const override;
    DataReturnCodeEnum PointCount(std::uint32_t& count) const override;

    /// Throws `std::out_of_range` at or beyond the count.
    DataReturnCodeEnum Point(std::uint32_t index, double& x, double& y, double& z) const override;
    DataReturnCodeEnum Parameter(std::uint32_t /*index*/, double& /*parameter*/) const override {
        return DataReturnCodeEnum::kNoData;
    }

private:
    std::vector<OxGePoint3d> points_;
};

}  // namespace KVX
