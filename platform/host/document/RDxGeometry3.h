#pragma once

#include <utility>

#include "host/document/RDxNode.h"
#include "host/geometry/OxGeEllipArc3d.h"
#include "host/geometry/OxGeLineSeg3d.h"
#include "host/geometry/OxGeNurbCurve3d.h"
#include "host/geometry/OxGePlane.h"

/// A point, curve or plane of the model, in the space of its component. This host keeps them up to date, so the getters
/// that could `recompute` have nothing to do.
class RDxGeometry3 : public RDxNode {
public:
    /// The geometry that this one is a copy of; empty for an original.
    RSeRef<RDxGeometry3> GetOriginal() const { return original_; }

    // Authoring.
    void SetOriginal(RSeRef<RDxGeometry3> original) { original_ = original; }

private:
    RSeRef<RDxGeometry3> original_;
};

class RDxPoint3 : public RDxGeometry3 {
public:
    explicit RDxPoint3(const OxGePoint3d& point = {}) : point_(point) {}

    const OxGePoint3d& GetPoint(bool /*recompute*/ = false) const { return point_; }

private:
    OxGePoint3d point_;
};

class RDxPlane : public RDxGeometry3 {
public:
    explicit RDxPlane(const OxGePlane& plane = {}) : plane_(plane) {}

    const OxGePlane& GetPlane(bool /*recompute*/ = false) const { return plane_; }

private:
    OxGePlane plane_;
};

class RDxCurve3 : public RDxGeometry3 {
public:
    virtual const OxGeCurve3d& GetCurve() const = 0;
};

/// The line through two points. An unbounded one does not end at them.
class RDxLine3 : public RDxCurve3 {
public:
    explicit RDxLine3(const OxGeLineSeg3d& segment) : segment_(segment) {}

    const OxGeLineSeg3d& GetCurve() const override { return segment_; }
    OxGeVector3d GetDirection() const { return segment_.direction(); }

    /// The piece between the two points when that is asked for and the line ends there; else one of unit length.
    OxGeLineSeg3d GetLine3(bool betweenEnds) const {
        if (betweenEnds && !unbounded_) return segment_;
        return {segment_.startPoint(), segment_.startPoint() + GetDirection()};
    }

    bool IsUnbounded() const { return unbounded_; }
    void SetUnbounded(bool unbounded) { unbounded_ = unbounded; }

private:
    OxGeLineSeg3d segment_;
    bool unbounded_ = false;
};

/// A circle or a circular arc.
class RDxCircle3 : public RDxCurve3 {
public:
    explicit RDxCircle3(const OxGeCircArc3d& circle) : circle_(circle) {}

    const OxGeCircArc3d& GetCurve() const override { return circle_; }

private:
    OxGeCircArc3d circle_;
};

/// An ellipse or an elliptical arc.
class RDxEllipse3 : public RDxCurve3 {
public:
    explicit RDxEllipse3(const OxGeEllipArc3d& ellipse) : ellipse_(ellipse) {}

    const OxGeEllipArc3d& GetCurve() const override { return ellipse_; }

private:
    OxGeEllipArc3d ellipse_;
};

class RDxSpline3 : public RDxCurve3 {
public:
    explicit RDxSpline3(OxGeNurbCurve3d spline) : spline_(std::move(spline)) {}

    const OxGeNurbCurve3d& GetCurve() const override { return spline_; }

private:
    OxGeNurbCurve3d spline_;
};
