/*
 * Projects points onto a segment and moves the segment by transforming its two ends.
 */
#include "host/geometry/OxGeLineSeg3d.h"

#include <algorithm>

OxGePoint3d OxGeLineSeg3d::closestPointTo(const OxGePoint3d& point, const OxGeTol& tol) const {
    // Must come before the division below, which would otherwise divide by zero for coincident
    // ends.
    if (start_.isEqualTo(end_, tol)) return start_;
    const OxGeVector3d span = end_ - start_;
    return evalPoint(std::clamp((point - start_).dotProduct(span) / span.dotProduct(span), 0.0, 1.0));
}

OxGeLineSeg3d& OxGeLineSeg3d::transformBy(const OxGeMatrix3d& matrix) {
    start_.transformBy(matrix);
    end_.transformBy(matrix);
    return *this;
}
