/*
 * Drives the conversion of one part's annotations and answers the lookups that callouts and their
 * elements make. Collecting comes first and fills the queue of callouts. The build then runs in
 * three passes: ids and targets for the visible annotations, an object for each queued one, and
 * last the semantic PMI. B-rep entities have to be named before the build if its targets are to
 * use those names. Curves, meshes and planes go below the owner id that was last set, so callers
 * set it before they ask for one.
 */
#include "pmi/context/VelkorPMIContext.h"

#include <utility>

#include "host/annotation/DUxStandardManager.h"
#include "host/document/FWxSceneDoc.h"
#include "pmi/context/AnnotationObjects.h"
#include "pmi/graphics/VelkorGraphicAnnotation.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/Lookup.h"
#include "producer/core/Units.h"

namespace {

using StandardTypeEnum = PMI3DAExtensionData::DimensioningStandardExtensionData::StandardTypeEnum;

StandardTypeEnum ToFrameworkStandard(DUxStandardType type) {
    // This relies on the order of the host's enumerators: everything from kBsi to kGost counts as
    // ISO, and any type outside that range, also one added after kGost, becomes ASME.
    const bool followsIso = type >= DUxStandardType::kBsi && type <= DUxStandardType::kGost;
    return followsIso ? StandardTypeEnum::kIso : StandardTypeEnum::kAsme;
}

/// Whether frames can refer to the target of such an annotation by its text.
bool NamesItsTarget(DUx3daType type) {
    return type == DUx3daType::kSurfaceProfile || type == DUx3daType::kWeldSymbol || type == DUx3daType::kLabel;
}

}  // namespace

VelkorPMIContext::VelkorPMIContext(FWxSceneDoc* document, std::weak_ptr<VelkorDesignViewSet> designViews,
                                   KVX::IdSet baseIds, std::shared_ptr<const SketchCurvePaths> sketchCurves)
    : document_(document),
      designViews_(std::move(designViews)),
      baseIds_(std::move(baseIds)),
      sketchCurves_(std::move(sketchCurves)),
      graphics_(DocumentLengthUnit(document)) {}

// Defined here because the header only declares VelkorGraphicAnnotation, and destroying the owned
// objects needs the complete type.
VelkorPMIContext::~VelkorPMIContext() = default;

std::size_t VelkorPMIContext::CollectAnnotations() {
    collection_ = AnnotationCollection(document_);
    // Without callouts no standard is recorded, so DimensioningStandard() stays null for such a
    // part.
    if (QueueLength() != 0 && document_->GetStandardManager()) {
        AddDimensioningStandard(ToFrameworkStandard(document_->GetStandardManager()->GetStandardType()));
    }
    return QueueLength();
}

void VelkorPMIContext::EnsureAnnotationsBuilt(const KVX::UTF8String& ownerId) {
    // The flag is set before the build starts, so a call that comes in while it runs returns at
    // once instead of building again. The owner id of any later call is ignored.
    if (!std::exchange(built_, true)) BuildAnnotations(ownerId);
}

VelkorGraphicAnnotation* VelkorPMIContext::AnnotationObjectAt(std::size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

KVX::UTF8String VelkorPMIContext::AnnotationId(Annotation annotation) const {
    return ValueOrDefault(annotationIds_, annotation);
}

VelkorGraphicAnnotation* VelkorPMIContext::AnnotationObjectOf(Annotation annotation) const {
    return ValueOrDefault(objectsByAnnotation_, annotation);
}

VelkorGraphicAnnotation* VelkorPMIContext::FindAnnotationObject(Annotation annotation) {
    VelkorGraphicAnnotation* object = AnnotationObjectOf(annotation);
    // During the last pass of the build this lets one annotation convert another ahead of its
    // turn, when it needs the other's result.
    if (object != nullptr) object->EnsureSemanticPMI();
    return object;
}

const PMI3DAExtensionData::ShapeAspect& VelkorPMIContext::DefaultShapeAspect() {
    // Looked up every time, as the registry replaces an aspect that becomes a datum feature.
    return registry_.GetShapeAspectForPath({}, /*asDatum=*/false);
}

KVX::ICurve& VelkorPMIContext::CreateCurve(std::unique_ptr<KVX::ICurveData> data) {
    return graphics_.CreateCurve(currentOwnerId_, std::move(data));
}

KVX::IPolygonMesh& VelkorPMIContext::CreatePolygonMesh(std::uint32_t vertexCount, std::uint32_t triangleCount,
                                                       std::vector<double> coordinates,
                                                       std::vector<std::uint32_t> indices) {
    return graphics_.CreatePolygonMesh(currentOwnerId_, vertexCount, triangleCount, std::move(coordinates),
                                       std::move(indices));
}

bool VelkorPMIContext::AnnotationPlaneId(Node node, KVX::UTF8String& id, const OxGeMatrix3d& netTransform) {
    return graphics_.AnnotationPlaneId(planeOwnerId_, node, id, netTransform);
}

void VelkorPMIContext::AddDimensioningStandard(StandardTypeEnum standard) {
    if (!standard_) standard_.emplace();
    standard_->AddStandard(standard);
}

void VelkorPMIContext::BuildAnnotations(const KVX::UTF8String& ownerId) {
    // Annotations refer to each other, so each stage is complete for all of them before the next begins.
    for (const Annotation& annotation : collection_.VisibleAnnotations()) RegisterAnnotation(annotation, ownerId);
    // Objects are appended in queue order, which is what makes an index into the queue valid for
    // AnnotationObjectAt().
    for (const Annotation& annotation : collection_.Queue()) CreateAnnotationObject(NodeForAnnotation(annotation));
    for (const auto& object : objects_) object->EnsureSemanticPMI();
}

void VelkorPMIContext::RegisterAnnotation(Annotation annotation, const KVX::UTF8String& ownerId) {
    // Only a design view can have such an id too, and the views claim theirs as the part loads. So which of the two
    // keeps it does not depend on what the consumer asks for first.
    const KVX::UTF8String name(annotationNames_.MakeAnnotationName(annotation->GetType()));
    annotationIds_.Assign(annotation, ClaimUniqueId(ownerId + "\\" + name));
    // Targets are gathered for visible annotations without a callout too, as others may refer to
    // them.
    targets_.CollectAnnotationTargets(annotation, entityNames_, sketchCurves_.get(), registry_);
}

void VelkorPMIContext::CreateAnnotationObject(Node node) {
    const Annotation annotation = node->Get3DAnnotation();
    // This needs the targets of the first pass. As it runs in queue order, the earliest callout
    // with a given text and exactly one target decides what the name stands for.
    if (NamesItsTarget(annotation->GetType())) targets_.AssignIdToNamedTarget(annotation);
    objects_.push_back(MakeAnnotationObject(node, *this));
    // The plain pointer stays valid when the vector grows, since only the owning pointers move and
    // not the objects.
    objectsByAnnotation_.Assign(annotation, objects_.back().get());
}
