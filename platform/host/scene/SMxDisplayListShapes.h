#pragma once

#include <utility>

#include "host/geometry/GRxPoint3f.h"
#include "host/geometry/OxGeCircArc3d.h"
#include "host/geometry/OxGeEllipArc3d.h"
#include "host/scene/SMxDisplayListItem.h"
#include "host/store/RSeAllocator.h"

/// An item that draws one circular or elliptical arc.
template <typename Arc>
class SMxDisplayListConic : public SMxDisplayListItem {
public:
    explicit SMxDisplayListConic(Arc arc) : arc_(std::move(arc)) {}

    const Arc& GetArc() const { return arc_; }

private:
    Arc arc_;
};

class SMxDisplayListArc : public SMxDisplayListConic<OxGeCircArc3d> {
public:
    using SMxDisplayListConic::SMxDisplayListConic;
};

class SMxDisplayListEllipArc : public SMxDisplayListConic<OxGeEllipArc3d> {
public:
    using SMxDisplayListConic::SMxDisplayListConic;
};

/// Its arc is closed.
class SMxDisplayListCircle : public SMxDisplayListConic<OxGeCircArc3d> {
public:
    using SMxDisplayListConic::SMxDisplayListConic;
};

/// Its arc is closed.
class SMxDisplayListEllipse : public SMxDisplayListConic<OxGeEllipArc3d> {
public:
    using SMxDisplayListConic::SMxDisplayListConic;
};

class SMxDisplayListPolyLine : public SMxDisplayListItem {
public:
    explicit SMxDisplayListPolyLine(RSeVector<OxGePoint3d> points) : points_(std::move(points)) {}

    const RSeVector<OxGePoint3d>& GetPoints() const { return points_; }

private:
    RSeVector<OxGePoint3d> points_;
};

/// A filled polygon, such as an arrowhead.
class SMxDisplayListMesh : public SMxDisplayListItem {
public:
    explicit SMxDisplayListMesh(RSeVector<GRxPoint3f> points) : points_(std::move(points)) {}

    /// The corners in order; the first is not repeated.
    const RSeVector<GRxPoint3f>& GetPoints() const { return points_; }

private:
    RSeVector<GRxPoint3f> points_;
};

/// A handle by which the user drags an annotation. It is no part of the drawing.
class DUxDisplayListHotPoint : public SMxDisplayListItem {};
