#pragma once

#include <optional>

#include "host/annotation/DUx3DAnnotation.h"
#include "host/annotation/DUxDimensionState.h"
#include "host/annotation/DUxDimensionStyleWrapper.h"
#include "host/geometry/OxGeMatrix3d.h"

/// A dimension, or a hole or thread note.
class DUx3DDimension : public DUx3DAnnotation {
public:
    using DUx3DAnnotation::DUx3DAnnotation;

    /// Empty for a dimension that has never been computed.
    RSeRef<DUxDimensionState> GetState() const { return state_; }

    /// Null for a dimension that has no style settings at all.
    const DUxDimensionStyleWrapper* GetStyleWrapper() const { return styleWrapper_ ? &*styleWrapper_ : nullptr; }

    /// From the dimension's own coordinates to those of the model.
    const OxGeMatrix3d& GetPlacement() const { return placement_; }

    /// Where the extension lines start. Each point depends on the geometry that it is taken from.
    const RSeVector<RSeRef<DUx3daAnnoPoint>>& GetAnnotationPoints() const { return annotationPoints_; }

    // Authoring.
    void SetState(RSeRef<DUxDimensionState> state) { state_ = state; }
    void SetStyleWrapper(const std::optional<DUxDimensionStyleWrapper>& wrapper) { styleWrapper_ = wrapper; }
    void SetPlacement(const OxGeMatrix3d& placement) { placement_ = placement; }
    void AddAnnotationPoint(RSeRef<DUx3daAnnoPoint> point) { annotationPoints_.push_back(point); }

private:
    RSeRef<DUxDimensionState> state_;
    std::optional<DUxDimensionStyleWrapper> styleWrapper_;
    OxGeMatrix3d placement_;
    RSeVector<RSeRef<DUx3daAnnoPoint>> annotationPoints_;
};
