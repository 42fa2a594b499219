#pragma once

#include "kvx/api/IObject.h"

namespace KVX {

/// An image that styles lay over surfaces.
class ITexture : public IObject {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual UTF16String ImagePath() const = 0;
};

}  // namespace KVX
