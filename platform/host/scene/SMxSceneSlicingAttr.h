#pragma once

#include "host/geometry/OxGePlane.h"

/// Cuts a scene open along one or two planes.
struct SMxSceneSlicingAttr {
    /// What is left of the scene.
    enum class ESlicingMode { kWhole = 0, kHalf = 1, kQuarter = 2, kThreeQuarters = 3 };

    ESlicingMode mode = ESlicingMode::kWhole;
    OxGePlane plane1;
    OxGePlane plane2;
};
