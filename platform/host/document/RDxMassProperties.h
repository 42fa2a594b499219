#pragma once

#include <cstdint>

/// In centimetres. `mask` says which quantities were computed; the others are 0.
struct RDxMassProperties {
    static constexpr std::uint8_t kVolume = 0x01;
    static constexpr std::uint8_t kArea = 0x20;

    double volume = 0;
    double area = 0;
    std::uint8_t mask = 0;
};

/// This host measures on the finest facets that a body has, and so reads the mask alone.
struct RDxMassPropertiesRequest {
    std::uint8_t mask = 0;
    double volumeAccuracy = 0;
    double areaAccuracy = 0;
    bool includeSurfaces = false;
    double density = 0;
    int volumeMethod = 0;
    double volumeOffset = 0;
    int areaMethod = 0;
    double areaOffset = 0;
    std::uint16_t version = 0;
};
