/*
 * Adds named work planes, axes and points to a document, and ties work geometry to other operands
 * by constraints. One template does the adding: it makes the geometry, names it, makes a scene
 * node for it with the document's component node, and returns the geometry. The constraint
 * functions take no document, but find it through the work geometry.
 */
#include "builders/WorkFeatures.h"

#include <utility>

#include "host/scene/UCxWorkFeatureNode.h"

namespace samples {
namespace {

template <typename SceneNode, typename Geometry, typename Shape>
RSeRef<Geometry> AddWorkFeature(FWxSceneDoc& document, std::wstring name, const Shape& shape) {
    const RSeRef<Geometry> geometry = document.NewNode<Geometry>(shape);
    geometry->SetName(std::move(name));
    document.NewSceneNode<SceneNode>(document.GetComponentNode(), geometry);
    return geometry;
}

// The operand holds a new plane of the same shape that names `work` as its original, not `work`
// itself. Its first slot, where an occurrence would go, stays empty.
RDxAssyConstraintOperand CopyAsOperand(RSeRef<RDxPlane> work) {
    const auto copy = SVxDocUtil::DocumentOf(work)->NewNode<RDxPlane>(work->GetPlane());
    copy->SetOriginal(work);
    return {{}, copy};
}

}  // namespace

RSeRef<RDxPlane> AddWorkPlane(FWxSceneDoc& document, std::wstring name, const OxGePoint3d& origin,
                              const OxGeVector3d& normal) {
    return AddWorkFeature<UCxWorkplaneNode, RDxPlane>(document, std::move(name), OxGePlane(origin, normal));
}

RSeRef<RDxLine3> AddWorkAxis(FWxSceneDoc& document, std::wstring name, const OxGePoint3d& from, const OxGePoint3d& to) {
    const auto line = AddWorkFeature<UCxWorkaxisNode, RDxLine3>(document, std::move(name), OxGeLineSeg3d(from, to));
    // The two points make a finite segment; this marks the axis as running on past them.
    line->SetUnbounded(true);
    return line;
}

RSeRef<RDxPoint3> AddWorkPoint(FWxSceneDoc& document, std::wstring name, const OxGePoint3d& position) {
    return AddWorkFeature<UCxWorkpointNode, RDxPoint3>(document, std::move(name), position);
}

void Constrain(RSeRef<RDxGeometry3> work, const RDxAssyConstraintOperand& first,
               const RDxAssyConstraintOperand& second) {
    FWxSceneDoc& document = *SVxDocUtil::DocumentOf(work);
    // The constraint is reached as a dependency of the work geometry, so `work` comes first here.
    document.GetFragment().AddDependency(work, document.NewNode<RDxAssyConstraint>(first, second));
}

void ConstrainTo(RSeRef<RDxPlane> work, RSeRef<RDxComponentInstance> occurrence) {
    Constrain(work, CopyAsOperand(work), {occurrence, {}});
}

void ConstrainTo(RSeRef<RDxPlane> work, RSeRef<RDxGeometry3> other) {
    Constrain(work, CopyAsOperand(work), {{}, other});
}

}  // namespace samples
