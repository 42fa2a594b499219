#pragma once

#include "host/scene/GRxWorldCamera.h"

/// A window or an image that the host draws into.
struct GRxDrawTarget {
    GRxWorldCamera camera;
};
