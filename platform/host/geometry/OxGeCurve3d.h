#pragma once

#include "host/geometry/OxGePoint3d.h"

/// A bounded curve: a point for each parameter from `startParam` to `endParam`.
class OxGeCurve3d {
public:
    virtual ~OxGeCurve3d() = default;

    virtual double startParam() const = 0;
    virtual double endParam() const = 0;
    virtual OxGePoint3d evalPoint(double param) const = 0;

    virtual OxGePoint3d startPoint() const { return evalPoint(startParam()); }
    virtual OxGePoint3d endPoint() const { return evalPoint(endParam()); }

protected:
    OxGeCurve3d() = default;
    OxGeCurve3d(const OxGeCurve3d&) = default;
    OxGeCurve3d& operator=(const OxGeCurve3d&) = default;
};
