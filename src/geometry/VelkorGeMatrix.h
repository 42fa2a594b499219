#pragma once

#include "host/geometry/OxGeMatrix3d.h"
#include "kvx/api/Matrix3d.h"

/// A framework matrix with the sixteen entries of a host matrix.
class VelkorGeMatrix : public KVX::Matrix3d {
public:
    explicit VelkorGeMatrix(const OxGeMatrix3d& matrix);
};

/// The way back, entry for entry.
void ToOxGeMatrix(const KVX::Matrix3d& matrix, OxGeMatrix3d& out);
