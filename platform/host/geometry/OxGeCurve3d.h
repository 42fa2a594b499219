#pragma once

#include "host/geometry/OxGeContext.h"
#include "host/geometry/OxGeEntity3d.h"
#include "host/geometry/OxGePoint3d.h"

/// A bounded curve: a point for each parameter from `startParam` to `endParam`.
class OxGeCurve3d : public OxGeEntity3d {
public:
    virtual double startParam() const = 0;
    virtual double endParam() const = 0;
    virtual OxGePoint3d evalPoint(double param) const = 0;

    virtual OxGePoint3d startPoint() const { return evalPoint(startParam()); }
    virtual OxGePoint3d endPoint() const { return evalPoint(endParam()); }

    /// The point of the curve, between its ends, that is nearest to `point`. Exact for a line segment, found by search
    /// for the others.
    virtual OxGePoint3d closestPointTo(const OxGePoint3d& point, const OxGeTol& tol) const;
};
