#pragma once

#include <deque>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/annotation/UCx3DAnnotationNode.h"
#include "kvx/api/IndexedMap.h"
#include "kvx/api/UnitTypeEnum.h"

class FWxSceneDoc;

/// Whether the document has ever been annotated.
bool PartHas3daViewNode(const FWxSceneDoc* document);

/// Whether the document shows the node's annotation, as the master view has it.
bool IsAnnotationNodeVisible(const FWxSceneDoc* document, RSeRef<UCx3DAnnotationNode> node);

/// The annotations of one part as the document shows them at one moment: which there are, which are drawn as a part of
/// another, and in which order the rest become callouts. Its lookups answer empty for what it does not know.
class AnnotationCollection {
public:
    using Annotation = RSeRef<DUx3DAnnotation>;
    using Node = RSeRef<UCx3DAnnotationNode>;

    /// Holds nothing.
    AnnotationCollection() = default;

    /// Brings the document's annotation nodes up to date as it reads them.
    explicit AnnotationCollection(const FWxSceneDoc* document);

    /// In the order of the scene, the members of a text before that text. One entry per visible node.
    const std::vector<Annotation>& VisibleAnnotations() const { return visible_; }

    /// Those that get a callout: the datum identifiers and labels, the last first, then the others in order.
    const std::deque<Annotation>& Queue() const { return queue_; }

    Node NodeForAnnotation(Annotation annotation) const;

    /// The nodes that stand within a text, in order.
    std::span<const Node> GroupMembers(Node textNode) const;

    /// The dimension that is drawn as a part of the annotation, and has no callout of its own; of several, the one
    /// that the annotation's last anchor reaches.
    Annotation FindAbsorbedDimension(Annotation annotation) const;

    /// All those dimensions, each once, in the order in which the annotation's anchors reach them.
    std::span<const Annotation> AbsorbedDimensions(Annotation annotation) const;

    /// The annotation that this one is attached to.
    Annotation FindAnchorAnnotation(Annotation annotation) const;

    /// That of the style of the first visible dimension; `kNone` without one.
    KVX::UnitTypeEnum DimensionLengthUnit() const { return dimensionLengthUnit_; }

private:
    void CollectAnnotationNodes(std::span<const RSeRef<SMxSceneNode>> children, std::vector<Node>& list,
                                bool withinText);
    void GroupTextMembers(Node textNode);
    void AnalyseAnnotations();
    void NoteLengthUnit(Annotation annotation);
    void FollowAnchorPoint(RSeRef<DUx3daAnchorPoint> anchorPoint, Annotation annotation);
    void CollectAnchorLinks(RSeRef<DUx3daAnnoPoint> point, Annotation annotation);
    void QueueAnnotation(Annotation annotation);

    std::vector<Annotation> visible_;
    std::deque<Annotation> queue_;
    KVX::IndexedMap<Annotation, Node> nodes_;
    std::unordered_map<Node, std::vector<Node>> groups_;
    std::unordered_set<Annotation> absorbed_;
    std::unordered_map<Annotation, Annotation> absorbedDimensions_;
    std::unordered_map<Annotation, std::vector<Annotation>> allAbsorbedDimensions_;
    std::unordered_map<Annotation, Annotation> anchorAnnotations_;
    KVX::UnitTypeEnum dimensionLengthUnit_ = KVX::UnitTypeEnum::kNone;
};

/// The node of the composite that the node's annotation is a member of, empty when no annotation node shows that
/// composite; for any other annotation, the node itself.
RSeRef<UCx3DAnnotationNode> OwningAnnotationNode(RSeRef<UCx3DAnnotationNode> node);
