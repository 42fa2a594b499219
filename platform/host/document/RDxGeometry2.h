#pragma once

#include "host/document/RDxNode.h"
#include "host/geometry/OxGePoint2d.h"

/// An entity of a planar sketch. The shape of a curve is that of the item with which the sketch's scene node draws it.
class RDxGeometry2 : public RDxNode {};

class RDxPoint2 : public RDxGeometry2 {
public:
    explicit RDxPoint2(const OxGePoint2d& point) : point_(point) {}

    const OxGePoint2d& GetPoint() const { return point_; }

private:
    OxGePoint2d point_;
};

/// A curve of a sketch as the rest of the model refers to it. It depends on the `RDxGeometry2` that it stands for.
class RDxSketchCurve : public RDxNode {};
