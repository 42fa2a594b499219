/*
 * Walks the annotation nodes of a document once, in the constructor, and fills the tables that the
 * lookups read afterwards. The walk flattens the tree and marks the direct members of texts as
 * absorbed; after it, visible annotations are picked out. Their anchors then lead to absorbed
 * dimensions and to the annotations they are attached to. The queue comes last, because it leaves
 * out whatever is in absorbed_, and that set has to be complete by then.
 */
#include "pmi/context/AnnotationCollection.h"

#include <algorithm>
#include <utility>

#include "export_kit/TUxVisibility.h"
#include "host/annotation/DUx3DDimension.h"
#include "host/annotation/UCx3daFrameworkUtility.h"
#include "host/document/RDxGeometry3.h"
#include "host/scene/SMxSceneTagMap.h"
#include "kvx/api/IndexedList.h"
#include "pmi/context/Dependencies.h"
#include "pmi/graphics/DrawnItems.h"
#include "producer/core/Lookup.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/Units.h"

namespace {

bool IsAbsorbedDimension(RSeRef<DUx3DAnnotation> annotation) {
    const auto dimension = RSeRefCast<DUx3DDimension>(annotation);
    return dimension && dimension->GetState() && dimension->GetState()->IsAbsorbed();
}

}  // namespace

bool PartHas3daViewNode(const FWxSceneDoc* document) {
    return UCx3daFrameworkUtility::Get3daViewNode(document).HasTarget();
}

// A node without an annotation counts as not visible, so visible_ holds no empty handles and the
// passes over it need not test for them.
bool IsAnnotationNodeVisible(const FWxSceneDoc* document, RSeRef<UCx3DAnnotationNode> node) {
    return TUxVlkUtils::SceneNodeIsVisible(node) && node->Get3DAnnotation() &&
           TUxVlkUtils::IsEntityVisible(document, RDxPassiveOccPath(), node, TUxViewTypeEnum::kMasterView,
                                        /*isRootDocument=*/true);
}

AnnotationCollection::AnnotationCollection(const FWxSceneDoc* document) {
    const auto view = UCx3daFrameworkUtility::Get3daViewNode(document);
    if (!view) return;

    std::vector<Node> list;
    CollectAnnotationNodes(view->GetChildren(), list, /*withinText=*/false);
    for (const Node& node : list) {
        // Hidden nodes are entered as well, so NodeForAnnotation also knows annotations that are
        // missing from visible_.
        nodes_.Assign(node->Get3DAnnotation(), node);
        if (IsAnnotationNodeVisible(document, node)) visible_.push_back(node->Get3DAnnotation());
    }
    AnalyseAnnotations();
}

AnnotationCollection::Node AnnotationCollection::NodeForAnnotation(Annotation annotation) const {
    // The constructor enters nodes whether or not they have an annotation, so without this test an
    // empty handle could find one of those.
    return annotation ? ValueOrDefault(nodes_, annotation) : Node();
}

// The span looks into the vector held by groups_, so it must not outlive this collection.
std::span<const AnnotationCollection::Node> AnnotationCollection::GroupMembers(Node textNode) const {
    const std::vector<Node>* members = Lookup(groups_, textNode);
    return members != nullptr ? *members : std::span<const Node>();
}

AnnotationCollection::Annotation AnnotationCollection::FindAbsorbedDimension(Annotation annotation) const {
    return ValueOrDefault(absorbedDimensions_, annotation);
}

std::span<const AnnotationCollection::Annotation> AnnotationCollection::AbsorbedDimensions(
    Annotation annotation) const {
    const std::vector<Annotation>* dimensions = Lookup(allAbsorbedDimensions_, annotation);
    return dimensions != nullptr ? *dimensions : std::span<const Annotation>();
}

AnnotationCollection::Annotation AnnotationCollection::FindAnchorAnnotation(Annotation annotation) const {
    return ValueOrDefault(anchorAnnotations_, annotation);
}

// Goes depth first. A composite does not enter the list itself, only its members do; withinText is
// handed down through it, so a composite nested deeper in a text is still recognised as lying
// within one.
void AnnotationCollection::CollectAnnotationNodes(std::span<const RSeRef<SMxSceneNode>> children,
                                                  std::vector<Node>& list, bool withinText) {
    for (const auto& child : children) {
        const auto node = RSeRefCast<UCx3DAnnotationNode>(child);
        if (!node) continue;
        if (RSeRefCast<UCx3daCompositeNode>(node)) {
            CollectAnnotationNodes(node->GetChildren(), list, withinText);
            // The callout of a text draws the lines of a composite within it; one outside a text stays as it is.
            if (withinText) BringUpToDate(node);
            continue;
        }
        // A text T whose children are A and a composite C holding B yields the list A, B, T, while
        // the group of T is A, C.
        if (RSeRefCast<UCx3daTextNode>(node)) {
            CollectAnnotationNodes(node->GetChildren(), list, /*withinText=*/true);
            GroupTextMembers(node);
        }
        BringUpToDate(node);
        list.push_back(node);
    }
}

void AnnotationCollection::GroupTextMembers(Node textNode) {
    std::vector<Node> group;
    for (const auto& child : textNode->GetChildren()) {
        const auto member = RSeRefCast<UCx3DAnnotationNode>(child);
        if (!member) continue;
        // A composite keeps its place in the text, but its members have callouts of their own.
        group.push_back(member);
        absorbed_.insert(member->Get3DAnnotation());
    }
    groups_.try_emplace(textNode, std::move(group));
}

void AnnotationCollection::AnalyseAnnotations() {
    for (const Annotation& annotation : visible_) {
        NoteLengthUnit(annotation);
        for (const auto& anchorPoint : annotation->GetAnchorPoints()) FollowAnchorPoint(anchorPoint, annotation);
    }

    // Only now is it known which dimensions are absorbed, as one may come before the annotation that absorbs it.
    KVX::IndexedList<Annotation> met;
    for (const Annotation& annotation : visible_) {
        // Two visible nodes can show the same annotation, which then stands in visible_ twice but
        // must be queued once.
        if (met.AddWithUniquenessCheck(annotation)) QueueAnnotation(annotation);
    }
}

void AnnotationCollection::NoteLengthUnit(Annotation annotation) {
    // The first dimension with a unit other than kNone settles it. One without a style, or whose
    // unit maps to kNone, leaves the choice to the next.
    if (dimensionLengthUnit_ != KVX::UnitTypeEnum::kNone) return;
    const auto dimension = RSeRefCast<DUx3DDimension>(annotation);
    if (!dimension || dimension->GetStyleWrapper() == nullptr) return;
    dimensionLengthUnit_ = MapHostUnitToKVXUnit(dimension->GetStyleWrapper()->GetLengthUnit());
}

// An anchor reaches another annotation through a fixed chain: the copier it depends on, the
// copier's point, the annotation point behind that, and there the annotation itself. An anchor
// without such a copier leaves no link.
void AnnotationCollection::FollowAnchorPoint(RSeRef<DUx3daAnchorPoint> anchorPoint, Annotation annotation) {
    for (const auto& copier : ImmediateDependencies<DUx3daPointAnchorPointCopier>(anchorPoint)) {
        for (const auto& point : ImmediateDependencies<RDxPoint3>(copier)) {
            for (const auto& annoPoint : ImmediateDependencies<DUx3daAnnoPoint>(point)) {
                CollectAnchorLinks(annoPoint, annotation);
            }
        }
    }
}

void AnnotationCollection::CollectAnchorLinks(RSeRef<DUx3daAnnoPoint> point, Annotation annotation) {
    for (const Annotation& other : ImmediateDependencies<DUx3DAnnotation>(point)) {
        if (IsAbsorbedDimension(other)) {
            absorbed_.insert(other);
            // The single entry is overwritten and the list is not: anchors that reach D1, D2 and
            // then D1 again leave D1 here, and D1, D2 in the list.
            absorbedDimensions_.insert_or_assign(annotation, other);
            std::vector<Annotation>& all = allAbsorbedDimensions_[annotation];
            if (std::ranges::find(all, other) == all.end()) all.push_back(other);
            // Ends the search of this point only; FollowAnchorPoint goes on with the next one. An
            // annotation met earlier at this point stays recorded as the anchor.
            return;
        }
        anchorAnnotations_.insert_or_assign(annotation, other);
    }
}

// Visible annotations in the order dimension 1, datum A, dimension 2, datum B are queued as B, A,
// 1, 2, since each datum goes in front of the one before.
void AnnotationCollection::QueueAnnotation(Annotation annotation) {
    if (absorbed_.contains(annotation)) return;

    // Frames refer to datums and labels, so those are converted first.
    const DUx3daType type = annotation->GetType();
    if (type == DUx3daType::kDatumIdentifier || type == DUx3daType::kLabel) {
        queue_.push_front(annotation);
    } else {
        queue_.push_back(annotation);
    }
}

// The node must not be empty, as it is dereferenced at once. An annotation that is missing or is
// no composite member gives the node back.
RSeRef<UCx3DAnnotationNode> OwningAnnotationNode(RSeRef<UCx3DAnnotationNode> node) {
    const auto annotation = node->Get3DAnnotation();
    if (!annotation || !annotation->IsCompositeMember()) return node;
    return SMxDataUtil::SceneNodeOf<UCx3DAnnotationNode>(annotation->GetCompositeAnnotation());
}
