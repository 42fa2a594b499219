#pragma once

#include <string>

#include "host/geometry/OxGeMatrix3d.h"
#include "host/geometry/OxGePoint3d.h"
#include "kvx/api/IObject.h"
#include "kvx/api/Matrix3d.h"

// Where the graph puts things, as texts that a test can spell out.

/// "(1, 2, 3)", to three decimals.
std::string PointText(const OxGePoint3d& point);

/// Null stands for the identity.
OxGeMatrix3d HostMatrix(const KVX::Matrix3d* matrix);

/// The box "(0, 0, 0) to (1, 1, 1)" of a B-rep's body or of a mesh's vertices, placed by `place`; "" for anything else
/// and for what has no extent.
std::string BoxText(const KVX::IObject& object, const OxGeMatrix3d& place);
