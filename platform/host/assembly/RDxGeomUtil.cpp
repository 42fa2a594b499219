/*
 * Picks the constraints out of the direct dependencies of work geometry, and looks up the original
 * of a copy.
 */
#include "host/assembly/RDxGeomUtil.h"

#include "host/document/RDxFragment.h"

namespace RDxGeomUtil {

RSeVector<RSeRef<RDxAssyConstraint>> GetImplicitAssyConstraintsForWorkGeom(RSeRef<RDxGeometry3> geometry) {
    RSeVector<RSeRef<RDxAssyConstraint>> constraints;
    // Needs a non-empty handle, unlike the function below. Only immediate dependencies count, and
    // their order is kept.
    for (const RSeRef<RDxNode>& dependency : geometry->GetFragment()->GetImmediateDependencies(geometry)) {
        if (const auto constraint = RSeNarrow<RDxAssyConstraint>(dependency)) constraints.push_back(constraint);
    }
    return constraints;
}

RSeRef<RDxGeometry3> FindReferenceGeometryForCopy(RSeRef<RDxGeometry3> geometry) {
    return geometry ? geometry->GetOriginal() : RSeRef<RDxGeometry3>{};
}

}  // namespace RDxGeomUtil
