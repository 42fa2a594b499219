#pragma once

#include <optional>

#include "host/scene/GRxWorldCamera.h"

/// What the host draws into.
class SMxGraphicsContext {
public:
    /// Null until something has been drawn.
    const GRxWorldCamera* GetCamera() const { return camera_ ? &*camera_ : nullptr; }

    // Authoring.
    void SetCamera(const GRxWorldCamera& camera) { camera_ = camera; }

private:
    std::optional<GRxWorldCamera> camera_;
};
