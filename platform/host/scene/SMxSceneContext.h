#pragma once

/// The settings under which a scene is measured.
struct SMxSceneContext {
    /// The side of the square with which a work plane is drawn about its origin, in centimetres.
    double workPlaneSize = 2;
};
