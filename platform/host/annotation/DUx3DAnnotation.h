#pragma once

#include "host/annotation/DUx3daPoints.h"
#include "host/annotation/DUx3daType.h"
#include "host/document/RDxNode.h"
#include "host/store/RSeAllocator.h"

class RDxPlane;

/// An annotation placed in the model's space. Its graphics belong to the `UCx3DAnnotationNode` that shows it.
class DUx3DAnnotation : public RDxNode {
public:
    explicit DUx3DAnnotation(DUx3daType type) : type_(type) {}

    /// Nothing ties the type to the annotation's class.
    DUx3daType GetType() const { return type_; }

    const RSeVector<RSeRef<DUx3daAnchorPoint>>& GetAnchorPoints() const { return anchorPoints_; }

    /// The plane that the annotation lies in, which others may share; empty when it has none.
    RSeRef<RDxPlane> GetPlaneState() const { return plane_; }

    bool IsCompositeMember() const { return composite_.HasTarget(); }
    RSeRef<DUx3DAnnotation> GetCompositeAnnotation() const { return composite_; }

    // Authoring.
    void AddAnchorPoint(RSeRef<DUx3daAnchorPoint> point) { anchorPoints_.push_back(point); }
    void SetPlaneState(RSeRef<RDxPlane> plane) { plane_ = plane; }
    void SetCompositeAnnotation(RSeRef<DUx3DAnnotation> composite) { composite_ = composite; }

private:
    DUx3daType type_;
    RSeVector<RSeRef<DUx3daAnchorPoint>> anchorPoints_;
    RSeRef<RDxPlane> plane_;
    RSeRef<DUx3DAnnotation> composite_;
};
