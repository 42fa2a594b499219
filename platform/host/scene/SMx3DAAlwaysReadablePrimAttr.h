#pragma once

#include "host/geometry/OxGeMatrix3d.h"
#include "host/scene/GRxDrawTarget.h"
#include "host/scene/SMxPrimitiveAttr.h"

/// Keeps the text of a list from being seen mirrored or upside down, by turning the list over where it stands.
class SMx3DAAlwaysReadablePrimAttr : public SMxPrimitiveAttr {
public:
    /// The list turns about `pivot`, a point in its own coordinates.
    explicit SMx3DAAlwaysReadablePrimAttr(const OxGePoint3d& pivot) : pivot_(pivot) {}

    SMxPrimitiveAttrType::EPrimitiveAttrType GetType() const override {
        return SMxPrimitiveAttrType::EPrimitiveAttrType::kAlwaysReadable;
    }

    /// What the list is drawn under in place of `transform`.
    OxGeMatrix3d GetDrawTransform(const GRxDrawTarget& target, OxGeMatrix3d transform) const;

private:
    OxGePoint3d pivot_;
};
