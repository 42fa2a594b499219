/*
 * Finds the one feature that a datum identifier stands on, makes it a datum feature and files a
 * datum that refers to it. The search tries the identifier's own targets first, then the absorbed
 * dimension, then the anchor. Each source that yields an object goes through `TakeFeatureOf`,
 * which overwrites `featureId_`, so the one read last decides. If `featureId_` is empty
 * afterwards, the conversion fails.
 */
#include "pmi/semantic/VelkorPMIDatumId.h"

#include <unordered_set>
#include <utility>

#include "host/annotation/DUxDatumIdState.h"
#include "pmi/context/Dependencies.h"
#include "pmi/context/VelkorPMIContext.h"
#include "pmi/semantic/VelkorPMIFCF.h"

namespace pmi = PMI3DAExtensionData;

namespace {

bool IsFrame(RSeRef<DUx3DAnnotation> annotation) {
    return annotation && annotation->GetType() == DUx3daType::kFeatureControlFrame;
}

}  // namespace

std::vector<KVX::UTF8String> VelkorPMIDatumId::CollectSemanticObjects() const {
    if (featureId_.IsEmpty()) return {};
    return {featureId_};
}

bool VelkorPMIDatumId::CreateSemanticPMI() {
    FindTargetFeature();
    if (featureId_.IsEmpty()) return false;

    auto datum = Registry().Make<pmi::Datum>(SemanticKind::kShapeAspect);
    datum->SetDatumID(ReadDatumLabel());
    datum->SetTargetDatumFeatureId(featureId_);
    datumId_ = AddObject(std::move(datum));
    return true;
}

std::vector<RSeRef<DUx3DAnnotation>> VelkorPMIDatumId::Prerequisites() const {
    // The frame matters only when the identifier has no targets of its own, since
    // `FindTargetFeature` then asks it for its toleranced aspect.
    if (const auto anchor = Anchor(); Targets().empty() && IsFrame(anchor)) return {anchor};
    return {};
}

KVX::UTF8String VelkorPMIDatumId::ReadDatumLabel() const {
    RDxNodeSet dependents;
    Annotation()->GetFragment()->GetAllDependents(Annotation(), dependents);
    const auto state = FirstOfClass<DUxDatumIdState>(dependents);
    // Without a state or a string the label is empty, and the datum is still filed.
    if (!state || !state->GetDatumIdString()) return {};
    return KVX::UTF8String(state->GetDatumIdString()->GetCurrentValue());
}

void VelkorPMIDatumId::FindTargetFeature() {
    if (Targets().size() == 1) TakeFeatureOf(Targets().front());
    // Targets of its own settle the matter: with two or more, no feature is taken and the
    // conversion fails without looking further.
    if (!Targets().empty()) return;

    const auto measured = Context().SemanticTargets(Context().FindAbsorbedDimension(Annotation()));
    if (measured.size() == 1) TakeFeatureOf(measured.front());
    if (const auto anchor = Anchor()) FindTargetThroughAnnotation(anchor);
}

void VelkorPMIDatumId::FindTargetThroughAnnotation(RSeRef<DUx3DAnnotation> annotation) {
    if (IsFrame(annotation)) {
        const auto* frame = dynamic_cast<const VelkorPMIFCF*>(Context().FindAnnotationObject(annotation));
        if (const auto* toleranced = frame ? frame->TolerancedShapeAspect() : nullptr) {
            TakeFeatureOf(toleranced->Id());
        }
    }

    // Read after the toleranced aspect, so the annotation's own targets replace it. Several
    // targets are merged into one datum feature.
    const auto targets = Context().SemanticTargets(annotation);
    if (!targets.empty()) TakeFeatureOf(Registry().GetShapeAspect(Registry().PathsOf(targets), /*asDatum=*/true).Id());
}

// A frame without a callout has no toleranced item to ask for, so the search goes on to what it is attached to. Such
// frames can be attached to each other in a ring.
RSeRef<DUx3DAnnotation> VelkorPMIDatumId::Anchor() const {
    RSeRef<DUx3DAnnotation> annotation = Context().FindAnchorAnnotation(Annotation());
    std::unordered_set<RSeRef<DUx3DAnnotation>> visited{annotation};
    const auto visit = [&](RSeRef<DUx3DAnnotation> next) { return next && visited.insert(next).second; };

    // Each step has to reach an annotation not seen before. With frames F1 and F2 attached to each
    // other and no dimension, the walk starts at F1, goes to F2, finds F1 visited and stops with
    // F2.
    while (IsFrame(annotation) && !Context().AnnotationObjectOf(annotation)) {
        if (const auto anchor = Context().FindAnchorAnnotation(annotation); visit(anchor)) {
            annotation = anchor;
        } else if (const auto dimension = Context().FindAbsorbedDimension(annotation); visit(dimension)) {
            annotation = dimension;
        } else {
            break;
        }
    }
    return annotation;
}

void VelkorPMIDatumId::TakeFeatureOf(const KVX::UTF8String& objectId) {
    const pmi::DatumFeature* feature = Registry().GetDatumFeature(objectId);
    featureId_ = feature ? feature->Id() : KVX::UTF8String();
    AdoptIfUnowned(featureId_);
}
