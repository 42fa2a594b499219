#include "host/geometry/OxGeEllipArc2d.h"

#include <algorithm>

OxGeEllipArc2d::OxGeEllipArc2d(const OxGePoint2d& center, const OxGeVector2d& majorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle, bool clockWise)
    : center_(center),
      majorAxis_(majorAxis),
      majorRadius_(majorRadius),
      minorRadius_(minorRadius),
      startAngle_(startAngle),
      endAngle_(endAngle),
      clockWise_(clockWise) {}

OxGeEllipArc2d::OxGeEllipArc2d(const OxGeCircArc2d& arc)
    : OxGeEllipArc2d(arc.center, arc.reference, arc.radius, arc.radius, arc.startAngle, arc.endAngle, arc.clockWise) {}

bool OxGeEllipArc2d::isDegenerate(const OxGeTol& tol) const {
    return std::min(majorRadius_, minorRadius_) * (endAngle_ - startAngle_) <= tol.equalPoint;
}
