#pragma once

#include "host/store/RSeRef.h"

/// One change that a design view makes to how its document looks.
class FWxDesignViewModifier : public RSeObject {
public:
    enum class EKind { kPlain = 0, kComponentPattern = 512 };

    virtual EKind GetKind() const { return EKind::kPlain; }
};
