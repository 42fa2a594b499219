#pragma once

/// A direction in a sketch's plane.
struct OxGeVector2d {
    double x = 0;
    double y = 0;
};
