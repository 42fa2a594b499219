#pragma once

#include "host/document/RDxNode.h"

// The nodes that tie an annotation to what it points at. They are told apart by their class; what they are computed
// from is in the fragment, in one of two chains:
//
//     anchor point -> start-point or parametric-point constraint -> B-rep id or sketch curve
//     anchor point -> point copier -> RDxPoint3 -> annotation point -> another annotation
//
// An anchor point with neither floats in space.

/// Where a leader or an extension line ends.
class DUx3daAnchorPoint : public RDxNode {};

/// A point of an annotation on which other annotations can be anchored.
class DUx3daAnnoPoint : public RDxNode {};

/// Holds an anchor point at the start of a piece of geometry.
class DUx3DAStartPointConstraint : public RDxNode {};

/// Holds an anchor point at a parameter of a curve or surface.
class DUx3DAParametricPointConstraint : public RDxNode {};

/// Holds an anchor point on a point of the model.
class DUx3daPointAnchorPointCopier : public RDxNode {};
