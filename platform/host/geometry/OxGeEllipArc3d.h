#pragma once

#include "host/geometry/OxGeArc3d.h"
#include "host/geometry/OxGeCircArc3d.h"

/// An ellipse or a piece of one.
class OxGeEllipArc3d final : public OxGeArc3d {
public:
    OxGeEllipArc3d(const OxGePoint3d& center, const OxGeVector3d& majorAxis, const OxGeVector3d& minorAxis,
                   double majorRadius, double minorRadius, double startAngle = 0, double endAngle = OxGe::kFullTurn)
        : OxGeArc3d(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle) {}

    explicit OxGeEllipArc3d(const OxGeCircArc3d& arc) : OxGeArc3d(arc) {}
};
