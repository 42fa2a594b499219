/*
 * Holds the two ends of a segment, set at construction and given before the item's own transform
 * is applied.
 */
#pragma once

#include "host/geometry/OxGePoint3d.h"
#include "host/scene/SMxDisplayListItem.h"

class SMxDisplayListLine : public SMxDisplayListItem {
public:
    SMxDisplayListLine(const OxGePoint3d& start, const OxGePoint3d& end) : start_(start), end_(end) {}

    const OxGePoint3d& GetStartPoint() const { return start_; }
    const OxGePoint3d& GetEndPoint() const { return end_; }

private:
    OxGePoint3d start_;
    OxGePoint3d end_;
};
