#pragma once

#include <cstdint>

/// What a 3D annotation says it is. The host has further codes, for kinds that a translator can only draw.
enum class DUx3daType : std::int32_t {
    kNote = 0,
    kLinearDimension = 1,
    kAngularDimension = 2,
    kDiameterDimension = 3,
    kRadialDimension = 4,
    kFeatureControlFrame = 5,
    kSurfaceProfile = 6,
    kWeldSymbol = 7,
    kDatumIdentifier = 8,
    kLabel = 9,
    kHoleNote = 10,
    kGeneralNote = 14,
};
