#pragma once

#include "kvx/api/IGeometry.h"

namespace KVX {

/// Reference geometry.
class IWorkFeature : public IGeometry {
public:
    virtual void Origin(double& x, double& y, double& z) const = 0;
};

class IWorkAxis : public IWorkFeature {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    /// From the origin to the end point.
    virtual void Direction(double& x, double& y, double& z) const = 0;
    virtual void EndPoint(double& x, double& y, double& z) const = 0;
};

class IWorkPlane : public IWorkFeature {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual void Normal(double& x, double& y, double& z) const = 0;
    /// False, with nothing written, when the plane has none.
    virtual bool XDirection(double& x, double& y, double& z) const = 0;
    /// Two opposite corners of the rectangle that shows the plane; false, with nothing written, when it has none.
    virtual bool Extents(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const = 0;
};

class IWorkPoint : public IWorkFeature {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }
};

}  // namespace KVX
