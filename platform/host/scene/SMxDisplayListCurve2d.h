/*
 * Stores a plane curve by value and hands it out by reference, with one template serving circular
 * arcs, elliptical arcs and splines. The three aliases are separate types whose common base is the
 * plain item, so a reader must test for each.
 */
#pragma once

#include <utility>

#include "host/geometry/OxGeCircArc2d.h"
#include "host/geometry/OxGeEllipArc2d.h"
#include "host/geometry/OxGeNurbCurve2d.h"
#include "host/scene/SMxDisplayListItem.h"

/// A curve drawn in the xy plane of its list.
template <typename Curve>
class SMxDisplayListCurve2d : public SMxDisplayListItem {
public:
    explicit SMxDisplayListCurve2d(Curve curve) : curve_(std::move(curve)) {}

    const Curve& GetCurve() const { return curve_; }

private:
    Curve curve_;
};

using SMxDisplayListArc2 = SMxDisplayListCurve2d<OxGeCircArc2d>;
using SMxDisplayListEllipArc2 = SMxDisplayListCurve2d<OxGeEllipArc2d>;
using SMxDisplayListSpline2d = SMxDisplayListCurve2d<OxGeNurbCurve2d>;
