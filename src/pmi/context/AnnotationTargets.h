#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/annotation/DUx3DAnnotation.h"
#include "kvx/api/IndexedMap.h"
#include "kvx/api/UTF8String.h"

class EntityNames;
class SketchCurvePaths;
class VelkorPMISemanticRegistry;

/// What the annotations of one part point at. A target is the id of the registry's shape aspect of one face, edge,
/// vertex or sketch curve.
class AnnotationTargets {
public:
    /// Finds at most one new target per anchor point, and marks the B-reps that they lie on. A sketch curve is a
    /// target once it is in `sketchCurves`, which may be null.
    void CollectAnnotationTargets(RSeRef<DUx3DAnnotation> annotation, EntityNames& names,
                                  const SketchCurvePaths* sketchCurves, VelkorPMISemanticRegistry& registry);

    /// In the order of the anchor points; none for an annotation that points at nothing.
    std::span<const KVX::UTF8String> SemanticTargets(RSeRef<DUx3DAnnotation> annotation) const;

    /// Makes the text of a leader-text annotation a name. It stands for the target of the first annotation with that
    /// text that has exactly one.
    void AssignIdToNamedTarget(RSeRef<DUx3DAnnotation> annotation);

    /// False, and an empty id, for a text that is no name. The id is also empty for a name that stands for nothing.
    bool FindIdByName(const std::wstring& name, KVX::UTF8String& id) const;

private:
    KVX::IndexedMap<RSeRef<DUx3DAnnotation>, std::vector<KVX::UTF8String>> targetIds_;
    std::unordered_map<std::wstring, KVX::UTF8String> namedTargetIds_;
};
