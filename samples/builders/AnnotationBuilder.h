#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "builders/BodyBuilder.h"
#include "builders/DisplayListBuilder.h"
#include "host/annotation/RDxBrepId.h"
#include "host/annotation/UCx3DAnnotationNode.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxGeometry3.h"

namespace samples {

/// Adds a node that is computed from `dependency`.
template <typename Node, typename... Arguments>
RSeRef<Node> NewDependent(RSeRef<RDxNode> dependency, Arguments&&... arguments) {
    FWxSceneDoc& document = *SVxDocUtil::DocumentOf(dependency);
    const RSeRef<Node> node = document.NewNode<Node>(std::forward<Arguments>(arguments)...);
    document.GetFragment().AddDependency(node, dependency);
    return node;
}

// What an annotation can point at. Faces, edges and vertices go by their place in the body's first shape.

RSeRef<RDxBoundedFaceGeometryId> FaceOf(const BodyBuilder& body, std::size_t face);
RSeRef<RDxFaceBoundedAxisId> AxisOf(const BodyBuilder& body, std::size_t face);

/// Without a curve, the edge is the straight line between its vertices.
RSeRef<RDxEdgeCurveId> EdgeOf(const BodyBuilder& body, std::size_t edge, RSeRef<RDxCurve3> curve = {});
RSeRef<RDxRobustVertexPointId> VertexOf(const BodyBuilder& body, std::size_t vertex);

/// The node that holds a part's annotations, made on first need.
RSeRef<SMxSceneNode> AnnotationView(FWxSceneDoc& document);

/// A handle to one annotation of a part, with the scene node that shows it.
class AnnotationBuilder {
public:
    /// Shows an annotation of any class in a new `SceneNode`; with `owner`, as a member of that composite or text.
    template <typename SceneNode = UCx3DAnnotationNode>
    static AnnotationBuilder Show(RSeRef<DUx3DAnnotation> annotation, RSeRef<UCx3DAnnotationNode> owner = {}) {
        FWxSceneDoc& document = *SVxDocUtil::DocumentOf(annotation);
        const RSeRef<SMxSceneNode> parent = owner ? RSeRef<SMxSceneNode>(owner) : AnnotationView(document);
        return AnnotationBuilder(document.NewSceneNode<SceneNode>(parent, annotation));
    }

    /// Adds an anchor point that is held on a face, an axis, an edge, a vertex or a sketch curve.
    AnnotationBuilder On(RSeRef<RDxNode> geometry) const;

    /// Adds an anchor point that is held on a point of another annotation.
    AnnotationBuilder On(const AnnotationBuilder& other) const;

    AnnotationBuilder InPlane(RSeRef<RDxPlane> plane) const;
    AnnotationBuilder Hide() const;

    /// The annotation's display list, made on first need.
    DisplayListBuilder Draw() const;

    /// Leaves the node out of date: answers a new list, in which the host draws the annotation anew, and which the
    /// node shows once it is brought up to date. That of a composite holds the lists of its members as they are then,
    /// the new one of a member that is out of date itself, so redraw a member before its composite; they stay in the
    /// old list until the composite is brought up to date.
    DisplayListBuilder Redraw() const;

    /// Puts the annotation into the plane, and answers its display list, whose xy plane that is from then on.
    DisplayListBuilder DrawIn(RSeRef<RDxPlane> plane) const;

    RSeRef<DUx3DAnnotation> Annotation() const { return node_->Get3DAnnotation(); }
    RSeRef<UCx3DAnnotationNode> Node() const { return node_; }
    FWxSceneDoc& Document() const { return *SVxDocUtil::DocumentOf(node_); }

private:
    explicit AnnotationBuilder(RSeRef<UCx3DAnnotationNode> node);

    AnnotationBuilder AddAnchorPoint(RSeRef<RDxNode> holder) const;

    RSeRef<UCx3DAnnotationNode> node_;
};

/// An annotation that has a type and no further data.
template <typename SceneNode = UCx3DAnnotationNode>
AnnotationBuilder AddAnnotation(FWxSceneDoc& document, DUx3daType type = DUx3daType::kNote,
                                RSeRef<UCx3DAnnotationNode> owner = {}) {
    return AnnotationBuilder::Show<SceneNode>(document.NewNode<DUx3DAnnotation>(type), owner);
}

/// A text on a leader. A label's text is the name by which frames refer to what it points at.
AnnotationBuilder AddLeaderText(FWxSceneDoc& document, std::wstring text, DUx3daType type = DUx3daType::kLabel);

}  // namespace samples
