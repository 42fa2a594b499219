/*
 * Adds coordinates and a construction flag to `IGeometry`, and sends visitors to their `IPoint`
 * overload.
 */
#pragma once

#include "kvx/api/IGeometry.h"

namespace KVX {

class IPoint : public IGeometry {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual double X() const = 0;
    virtual double Y() const = 0;
    virtual double Z() const = 0;
    virtual bool IsConstruction() const = 0;
};

}  // namespace KVX
