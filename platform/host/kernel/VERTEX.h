/*
 * Holds a point that callers can only read, while BODY, as a friend, can reach the position
 * itself.
 */
#pragma once

#include "host/geometry/OxGePoint3d.h"
#include "host/kernel/ENTITY.h"

class VERTEX final : public ENTITY {
public:
    explicit VERTEX(const OxGePoint3d& position) : position_(position) {}

    const OxGePoint3d& Position() const { return position_; }

private:
    friend class BODY;

    OxGePoint3d position_;
};
