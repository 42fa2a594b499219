#pragma once

#include "host/kernel/ENTITY.h"

/// The host's handle of a kernel entity: one word, owning nothing.
class MIxENTITY {
public:
    MIxENTITY() = default;
    MIxENTITY(ENTITY* entity) : entity_(entity) {}

    ENTITY* GetEntity() const { return entity_; }
    explicit operator bool() const { return entity_ != nullptr; }

    friend bool operator==(const MIxENTITY&, const MIxENTITY&) = default;

private:
    ENTITY* entity_ = nullptr;
};
