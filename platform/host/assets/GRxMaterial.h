#pragma once

#include "host/assets/GRxColor.h"

/// How a surface answers light in the host's own shading.
struct GRxMaterial {
    GRxColor ambient;
    GRxColor diffuse;
    GRxColor specular;
    GRxColor emission;
    float shininess = 0;  ///< The specular exponent.
};
