#pragma once

#include <memory>
#include <vector>

#include "host/geometry/OxGeEllipArc2d.h"
#include "host/geometry/OxGeEllipArc3d.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/geometry/OxGeNurbCurve2d.h"
#include "host/geometry/OxGeNurbCurve3d.h"
#include "kvx/api/ICurveData.h"

// Each factory places a copy of the host geometry by `transform`. A 2D curve lies in the xy plane before that, and a
// clockwise 2D arc has its normal along -z.

using CurveDataPtr = std::unique_ptr<KVX::ICurveData>;

CurveDataPtr CreateCurveDataFromCircArc2d(const OxGeCircArc2d& arc, const OxGeMatrix3d& transform);
CurveDataPtr CreateCurveDataFromCircArc3d(const OxGeCircArc3d& arc, const OxGeMatrix3d& transform);
CurveDataPtr CreateConicDataFromEllipArc2d(const OxGeEllipArc2d& arc, const OxGeMatrix3d& transform);
CurveDataPtr CreateCurveDataFromEllipArc3d(OxGeEllipArc3d arc, const OxGeMatrix3d& transform);
CurveDataPtr CreateCurveDataFromLineSeg(const OxGePoint3d& start, const OxGePoint3d& end,
                                        const OxGeMatrix3d& transform);
CurveDataPtr CreateCurveDataFromNurbCurve2d(const OxGeNurbCurve2d& curve, const OxGeMatrix3d& transform);
CurveDataPtr CreateCurveDataFromNurbCurve3d(OxGeNurbCurve3d curve, const OxGeMatrix3d& transform);
CurveDataPtr CreateCurveDataFromPoints(std::vector<OxGePoint3d> points, const OxGeMatrix3d& transform);
