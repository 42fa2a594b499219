#pragma once

#include "host/geometry/OxGeMatrix3d.h"
#include "kvx/api/Matrix3d.h"

/// A host transform as the framework's, by way of the solid kernel's form.
KVX::Matrix3d BRKTransfToMatrix3d(const OxGeMatrix3d& matrix);
