#pragma once

#include "kvx/api/ICurveData.h"
#include "kvx/api/IGeometry.h"
#include "kvx/api/ISubEntityStyles.h"

namespace KVX {

class ICurve : public IGeometry, public ISubEntityStyles {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    /// Whether the curve runs the way its data's parameter does.
    virtual bool IsForward() const = 0;
    /// The curve owns it.
    virtual const ICurveData* CurveData() const = 0;
    virtual bool IsConstruction() const = 0;
};

}  // namespace KVX
