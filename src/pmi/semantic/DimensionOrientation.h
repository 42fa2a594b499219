#pragma once

#include <optional>

#include "host/annotation/DUx3DDimension.h"
#include "kvx/api/Matrix3d.h"

/// Whether a dimension measures one feature or the way from one to another.
enum class DimensionMode { kSize, kLocation };

/// The direction of the geometry that a dimension is taken from: for a size that of its straight edge, for a location
/// the one from its first edge or vertex to its second. Nothing for other geometry. The dimension has a state.
std::optional<OxGeVector3d> GeometryDirection(const DUx3DDimension& dimension, DimensionMode mode);

/// The rotation from the geometry's direction to the one in which a linear dimension measures. Nothing when the two
/// are parallel, or when either is missing.
std::optional<KVX::Matrix3d> DimensionOrientation(const DUx3DDimension& dimension, DimensionMode mode);
