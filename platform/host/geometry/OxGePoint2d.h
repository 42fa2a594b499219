#pragma once

/// A position in a sketch's plane.
struct OxGePoint2d {
    double x = 0;
    double y = 0;
};
