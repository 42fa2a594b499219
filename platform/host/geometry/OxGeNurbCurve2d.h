#pragma once

#include <vector>

#include "host/geometry/OxGeContext.h"
#include "host/geometry/OxGeKnotVector.h"
#include "host/geometry/OxGePoint2d.h"

/// A B-spline curve in a sketch's plane, rational when it has weights.
class OxGeNurbCurve2d {
public:
    struct Definition {
        int degree = 1;
        OxGeKnotVector knots;
        std::vector<OxGePoint2d> controlPoints;
        std::vector<double> weights;
        bool periodic = false;
    };

    explicit OxGeNurbCurve2d(Definition definition);

    const Definition& getDefinitionData() const { return definition_; }

    /// True when the curve has collapsed to a point.
    bool isDegenerate(const OxGeTol& tol) const;

private:
    Definition definition_;
};
