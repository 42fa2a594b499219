#pragma once

#include <optional>

#include "host/scene/GRxDrawTarget.h"
#include "host/scene/GRxWorldCamera.h"

/// What the host draws into.
class SMxGraphicsContext {
public:
    /// Both are null until something has been drawn.
    const GRxDrawTarget* GetDrawTarget() const { return target_ ? &*target_ : nullptr; }
    const GRxWorldCamera* GetCamera() const { return target_ ? &target_->camera : nullptr; }

    // Authoring.
    void SetCamera(const GRxWorldCamera& camera) { target_ = GRxDrawTarget{camera}; }

private:
    std::optional<GRxDrawTarget> target_;
};
