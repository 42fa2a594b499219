#pragma once

#include <cstdint>

#include "kvx/api/Color.h"
#include "kvx/api/IObject.h"

namespace KVX {

/// An appearance, shared by id. A texture query answers the id of an `ITexture`.
class IRenderStyle : public IObject {
public:
    enum class CurveStyleFontTypeEnum : std::uint32_t {
        kSolid = 0,
        kDotted = 1,
        kDashed = 2,
        kDashDot = 6,
        kDashDotDot = 9,
    };

    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual IsValueSpecifiedEnum DiffuseColor(Color& /*color*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum DiffuseTexture(UTF8String& /*id*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum DiffuseFactor(double& /*factor*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum AmbientColor(Color& /*color*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum AmbientFactor(double& /*factor*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum EmissionColor(Color& /*color*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum SpecularColor(Color& /*color*/) const { return kNotSpecified; }
    /// From 0 to 1.
    virtual IsValueSpecifiedEnum Shininess(double& /*shininess*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum Reflection(double& /*reflection*/) const { return kNotSpecified; }
    /// The alpha of the diffuse colour: 1 is opaque.
    virtual IsValueSpecifiedEnum Transparency(double& /*alpha*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum BumpMap(UTF8String& /*id*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum CutoutTexture(UTF8String& /*id*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum CurveStyleFont(CurveStyleFontTypeEnum& /*font*/) const { return kNotSpecified; }
};

}  // namespace KVX
