/*
 * Makes annotations and ties them to the geometry that they point at. FaceOf, AxisOf, EdgeOf and
 * VertexOf turn a place in a body into an id node; On wraps such a node in a constraint and hangs
 * it on the annotation as an anchor point. NewDependent records a dependency at each of these
 * steps, so that a chain leads from the anchor back to the body. A builder holds just a reference
 * to its scene node, which is why its const methods can change the annotation and be chained.
 */
#include "builders/AnnotationBuilder.h"

#include <utility>

#include "host/annotation/DUx3daLeaderTextConstraint.h"
#include "host/annotation/RDxString.h"
#include "host/annotation/UCx3daFrameworkUtility.h"

namespace samples {
namespace {

// The body's node goes in twice, as the dependency and as the first constructor argument. The id
// rests on the entity's first persistent name, so the entity needs at least one.
template <typename Id, typename... Geometry>
RSeRef<Id> NewBrepId(const BodyBuilder& body, const ENTITY& entity, Geometry... geometry) {
    return NewDependent<Id>(body.Node(), body.Node(), entity.PersistentNames().at(0), geometry...);
}

}  // namespace

RSeRef<RDxBoundedFaceGeometryId> FaceOf(const BodyBuilder& body, std::size_t face) {
    return NewBrepId<RDxBoundedFaceGeometryId>(body, body.Shape().Face(face));
}

RSeRef<RDxFaceBoundedAxisId> AxisOf(const BodyBuilder& body, std::size_t face) {
    return NewBrepId<RDxFaceBoundedAxisId>(body, body.Shape().Face(face));
}

RSeRef<RDxEdgeCurveId> EdgeOf(const BodyBuilder& body, std::size_t edge, RSeRef<RDxCurve3> curve) {
    BODY& shape = body.Shape();
    const EDGE& entity = shape.Edge(edge);
    // The line joins the two end points only, so the caller has to pass the curve of an edge that
    // is not straight.
    if (!curve) {
        curve = NewDependent<RDxLine3>(body.Node(), OxGeLineSeg3d(shape.Vertex(entity.StartVertex()).Position(),
                                                                  shape.Vertex(entity.EndVertex()).Position()));
    }
    return NewBrepId<RDxEdgeCurveId>(body, entity, curve);
}

RSeRef<RDxRobustVertexPointId> VertexOf(const BodyBuilder& body, std::size_t vertex) {
    const VERTEX& entity = body.Shape().Vertex(vertex);
    return NewBrepId<RDxRobustVertexPointId>(body, entity, NewDependent<RDxPoint3>(body.Node(), entity.Position()));
}

RSeRef<SMxSceneNode> AnnotationView(FWxSceneDoc& document) {
    const auto view = UCx3daFrameworkUtility::Get3daViewNode(&document);
    return view ? view : document.NewSceneNode<UCx3daViewNode>(document.GetComponentNode());
}

AnnotationBuilder::AnnotationBuilder(RSeRef<UCx3DAnnotationNode> node) : node_(node) {
    // A member has to know its composite's annotation as well as its place in the scene. Below any
    // other parent, such as the view node or a text, there is nothing to link.
    if (const auto composite = RSeNarrow<UCx3daCompositeNode>(node->GetParent())) {
        Annotation()->SetCompositeAnnotation(composite->Get3DAnnotation());
    }
}

AnnotationBuilder AnnotationBuilder::On(RSeRef<RDxNode> geometry) const {
    // A vertex is a fixed point and takes a start point constraint; everything else takes a
    // parametric one.
    if (RSeNarrow<RDxRobustVertexPointId>(geometry)) {
        return AddAnchorPoint(NewDependent<DUx3DAStartPointConstraint>(geometry));
    }
    return AddAnchorPoint(NewDependent<DUx3DAParametricPointConstraint>(geometry));
}

AnnotationBuilder AnnotationBuilder::On(const AnnotationBuilder& other) const {
    // The chain runs from the other annotation through its point, a plain point and the copier to
    // the new anchor, each node depending on the one before.
    const auto point = NewDependent<RDxPoint3>(NewDependent<DUx3daAnnoPoint>(other.Annotation()));
    return AddAnchorPoint(NewDependent<DUx3daPointAnchorPointCopier>(point));
}

AnnotationBuilder AnnotationBuilder::InPlane(RSeRef<RDxPlane> plane) const {
    Annotation()->SetPlaneState(plane);
    return *this;
}

AnnotationBuilder AnnotationBuilder::Hide() const {
    Annotation()->SetVisible(false);
    return *this;
}

DisplayListBuilder AnnotationBuilder::Draw() const {
    if (!node_->GetDisplayList()) {
        const auto composite = RSeNarrow<UCx3daCompositeNode>(node_->GetParent());
        // A member's list is nested in that of its composite. Draw calls itself for the composite
        // and so first makes the lists that are missing further up, until it meets an existing
        // list or a parent that is no composite.
        const auto list = composite ? AnnotationBuilder(composite).Draw().Nested() : DisplayListBuilder(Document());
        node_->SetDisplayList(list.List());
    }
    return DisplayListBuilder(node_->GetDisplayList());
}

DisplayListBuilder AnnotationBuilder::Redraw() const {
    const DisplayListBuilder list(Document());
    if (RSeNarrow<UCx3daCompositeNode>(node_)) {
        for (const auto& child : node_->GetChildren()) {
            const auto member = RSeNarrow<UCx3DAnnotationNode>(child);
            if (!member) continue;
            // A member that is out of date still has its old list as display list, so its pending
            // one is taken instead. Children that are no annotations, and members without a list,
            // are skipped.
            const auto drawn = member->IsUpToDate() ? member->GetDisplayList() : member->GetRedrawn();
            if (drawn) list.List()->Hold(drawn);
        }
    }
    node_->Invalidate(list.List());
    return list;
}

DisplayListBuilder AnnotationBuilder::DrawIn(RSeRef<RDxPlane> plane) const {
    OxGePoint3d origin;
    OxGeVector3d xAxis;
    OxGeVector3d yAxis;
    plane->GetPlane().getCoordSystem(origin, xAxis, yAxis);
    // The third axis is the cross product of the plane's x and y axes, which makes the system
    // right-handed: what is drawn at (1, 0, 0) lands one unit from the origin along the plane's x
    // axis.
    return InPlane(plane).Draw().Transform(OxGeMatrix3d::coordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis)));
}

AnnotationBuilder AnnotationBuilder::AddAnchorPoint(RSeRef<RDxNode> holder) const {
    Annotation()->AddAnchorPoint(NewDependent<DUx3daAnchorPoint>(holder));
    return *this;
}

AnnotationBuilder AddLeaderText(FWxSceneDoc& document, std::wstring text, DUx3daType type) {
    // Without an owner, the text goes directly below the document's annotation view.
    return AnnotationBuilder::Show<UCx3daLeaderTextNode>(
        document.NewNode<DUx3daLeaderTextConstraint>(type, document.NewNode<RDxString>(std::move(text))));
}

}  // namespace samples
