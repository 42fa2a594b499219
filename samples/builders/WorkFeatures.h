#pragma once

#include <string>

#include "host/assembly/RDxAssyConstraint.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxGeometry3.h"

namespace samples {

// Each adds a work feature to a part or an assembly, and answers its geometry.
RSeRef<RDxPlane> AddWorkPlane(FWxSceneDoc& document, std::wstring name, const OxGePoint3d& origin,
                              const OxGeVector3d& normal);
RSeRef<RDxLine3> AddWorkAxis(FWxSceneDoc& document, std::wstring name, const OxGePoint3d& from, const OxGePoint3d& to);
RSeRef<RDxPoint3> AddWorkPoint(FWxSceneDoc& document, std::wstring name, const OxGePoint3d& position);

/// Positions work geometry of an assembly by a constraint between two operands.
void Constrain(RSeRef<RDxGeometry3> work, const RDxAssyConstraintOperand& first,
               const RDxAssyConstraintOperand& second);

/// The usual case: one operand is a copy of the work geometry, the other an occurrence or other work geometry.
void ConstrainTo(RSeRef<RDxPlane> work, RSeRef<RDxComponentInstance> occurrence);
void ConstrainTo(RSeRef<RDxPlane> work, RSeRef<RDxGeometry3> other);

}  // namespace samples
