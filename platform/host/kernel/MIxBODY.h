#pragma once

#include "host/kernel/BODY.h"
#include "host/kernel/MIxENTITY.h"

/// The host's handle of a kernel body.
class MIxBODY : public MIxENTITY {
public:
    MIxBODY() = default;
    MIxBODY(BODY* body) : MIxENTITY(body) {}

    BODY* GetBody() const { return static_cast<BODY*>(GetEntity()); }
};
