#pragma once

#include "host/geometry/OxGeArc3d.h"

/// A circle or a piece of one.
class OxGeCircArc3d final : public OxGeArc3d {
public:
    /// A whole circle.
    OxGeCircArc3d(const OxGePoint3d& center, const OxGeVector3d& normal, double radius)
        : OxGeCircArc3d(center, normal, normal.perpVector(), radius) {}

    /// Angles count from `reference`, which is at right angles to the normal.
    OxGeCircArc3d(const OxGePoint3d& center, const OxGeVector3d& normal, const OxGeVector3d& reference, double radius,
                  double startAngle = 0, double endAngle = OxGe::kFullTurn)
        : OxGeArc3d(center, reference, normal.crossProduct(reference), radius, radius, startAngle, endAngle) {}
};
