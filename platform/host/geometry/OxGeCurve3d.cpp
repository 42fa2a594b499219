#include "host/geometry/OxGeCurve3d.h"

#include <algorithm>

OxGePoint3d OxGeCurve3d::closestPointTo(const OxGePoint3d& point, const OxGeTol& tol) const {
    constexpr int kSamples = 64;
    constexpr int kMostRounds = 12;

    // Each round samples the stretch around the best sample of the round before.
    double from = startParam();
    double to = endParam();
    double best = from;
    for (int round = 0; round < kMostRounds; ++round) {
        const double step = (to - from) / kSamples;
        for (int sample = 0; sample <= kSamples; ++sample) {
            const double param = from + step * sample;
            if (evalPoint(param).distanceTo(point) < evalPoint(best).distanceTo(point)) best = param;
        }
        from = std::max(from, best - step);
        to = std::min(to, best + step);
        if (evalPoint(from).isEqualTo(evalPoint(to), tol)) break;
    }
    return evalPoint(best);
}
