#pragma once

#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"
#include "kvx/api/Vector.h"

// The host's points and directions as the framework's.

inline KVX::Position ToPosition(const OxGePoint3d& point) { return {point.x, point.y, point.z}; }

inline KVX::UnitVector ToUnitVector(const OxGeVector3d& vector) { return {vector.x, vector.y, vector.z}; }
