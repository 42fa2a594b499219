#pragma once

#include <cstddef>

#include "host/geometry/OxGeEllipArc3d.h"
#include "kvx/api/ICurveData.h"

namespace KVX {

/// A circular or elliptical arc. Its major axis is that of the larger radius, whichever the host calls major, so the
/// ratio is at most 1; the interval always holds the host arc's own angles.
class GeConicData final : public IConicData {
public:
    GeConicData(const OxGeEllipArc3d& arc, const IBaseData* parent);

    DataReturnCodeEnum Interval(KVX::Interval& interval) const override;
    DataReturnCodeEnum IsClosed(bool& closed) const override;
    DataReturnCodeEnum IsPeriodic(bool& periodic) const override;
    DataReturnCodeEnum DataVersion(char* version, std::size_t versionSize, char* source,
                                   std::size_t sourceSize) const override;

    DataReturnCodeEnum ConicType(ConicTypeEnum& type) const override;
    DataReturnCodeEnum Center(double& x, double& y, double& z) const override;
    DataReturnCodeEnum Normal(double& x, double& y, double& z) const override;
    DataReturnCodeEnum MajorAxis(double& x, double& y, double& z) const override;
    DataReturnCodeEnum Ratio(double& ratio) const override;
    DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const override;
    DataReturnCodeEnum EndPoint(double& x, double& y, double& z) const override;

    DataReturnCodeEnum FocalDistance(double& /*distance*/) const override { return DataReturnCodeEnum::kNotApplicable; }
    DataReturnCodeEnum SemiAxis(double& /*length*/) const override { return DataReturnCodeEnum::kNotApplicable; }
    DataReturnCodeEnum SemiImaginaryAxis(double& /*length*/) const override {
        return DataReturnCodeEnum::kNotApplicable;
    }

private:
    OxGeEllipArc3d arc_;
    OxGeVector3d majorAxis_;
    double ratio_;
};

}  // namespace KVX
