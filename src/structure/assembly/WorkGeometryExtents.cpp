/*
 * Gathers the box that an assembly's work geometry should span, from what its implicit constraints
 * refer to. Each constraint extends one running box, with the bounds of its occurrences or, where
 * it has none, with the boxes of the work features behind its operands. The finished box is then
 * given thickness along its flat axes, unless it is empty or a single point.
 */
#include "structure/assembly/WorkGeometryExtents.h"

#include <algorithm>
#include <array>

#include "host/assembly/RDxGeomUtil.h"
#include "host/scene/SMxSceneTagMap.h"
#include "host/scene/UCxWorkFeatureNode.h"
#include "structure/assembly/VelkorAssembly.h"

namespace {

constexpr double kFlatExtent = 1e-6;

/// The box of the work feature that an operand's geometry is, or is a copy of. A copy of `work` itself gives none.
OxGeBoundBox3d WorkFeatureBounds(RSeRef<RDxGeometry3> operand, RSeRef<RDxGeometry3> work) {
    const RSeRef<RDxGeometry3> original = RDxGeomUtil::FindReferenceGeometryForCopy(operand);
    if (original == work) return {};
    const auto node = SMxDataUtil::SceneNodeOf<UCxWorkFeatureNode>(original ? original : operand);
    if (!node) return {};
    OxGeBoundBox3d box = node->GetBoundingBox(SMxSceneContext());
    SMxDataUtil::BBoxTransformBy(box, node->GetTransform());
    return box;
}

void ExtendByOperands(OxGeBoundBox3d& box, const RDxAssyConstraint& constraint, RSeRef<RDxGeometry3> work) {
    const std::array operands{constraint.GetOperand(0), constraint.GetOperand(1)};
    // One occurrence is enough to shut out work features for the whole constraint: with an
    // occurrence in operand 0 and bare geometry in operand 1, only the bounds of operand 0 count.
    const bool hasOccurrence = operands[0].GetInst() || operands[1].GetInst();
    for (const RDxAssyConstraintOperand& operand : operands) {
        if (operand.GetInst()) {
            ExtendBoundingBox(box, operand.GetInst()->GetBounds());
        } else if (!hasOccurrence) {
            ExtendBoundingBox(box, WorkFeatureBounds(operand.GetGeom(), work));
        }
    }
}

}  // namespace

OxGeBoundBox3d VelkorAssembly::ComputeWorkGeometryExtents(RSeRef<RDxGeometry3> geometry) {
    OxGeBoundBox3d box;
    for (const auto& constraint : RDxGeomUtil::GetImplicitAssyConstraintsForWorkGeom(geometry)) {
        ExtendByOperands(box, *constraint, geometry);
    }
    // Without the test for emptiness, a geometry that has no usable constraint would come back as
    // a point at the origin instead of an empty box.
    if (!box.isEmpty() && box.min != box.max) InflateDegenerateBox(box);
    return box;
}

void InflateDegenerateBox(OxGeBoundBox3d& box) {
    if (box.isEmpty()) box = {.min = OxGePoint3d::kOrigin, .max = OxGePoint3d::kOrigin};
    const OxGeVector3d size = box.max - box.min;
    const auto isFlat = [](double extent) { return extent <= kFlatExtent; };
    const std::array extents{size.x, size.y, size.z};
    // For a size of (0, 4, 10) the reference is 4, the first extent that is not flat, and the box
    // becomes (4, 4, 10). Only the maximum moves, so the box grows to one side of its plane. A
    // point has no reference and stays as it is.
    const auto reference = std::ranges::find_if_not(extents, isFlat);
    if (reference == extents.end()) return;

    const auto growth = [&](double extent) { return isFlat(extent) ? *reference : 0.0; };
    box.max += {growth(size.x), growth(size.y), growth(size.z)};
}
