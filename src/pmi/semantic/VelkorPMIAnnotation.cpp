#include "pmi/semantic/VelkorPMIAnnotation.h"

#include <array>
#include <utility>

#include "pmi/context/VelkorPMIContext.h"

namespace pmi = PMI3DAExtensionData;

SemanticPMIState VelkorPMIAnnotation::EnsureSemanticPMI() {
    if (state_ != SemanticPMIState::kNotConverted) return state_;
    state_ = SemanticPMIState::kConverting;
    state_ = CreateSemanticPMI() ? SemanticPMIState::kConverted : SemanticPMIState::kNotConverted;
    return state_;
}

VelkorPMISemanticRegistry& VelkorPMIAnnotation::Registry() const { return Context().Registry(); }

KVX::UTF8String VelkorPMIAnnotation::AddObject(std::unique_ptr<pmi::PMIBase> object) const {
    KVX::UTF8String id = object->Id();
    Registry().AddObject(Id(), std::move(object));
    return id;
}

void VelkorPMIAnnotation::AdoptIfUnowned(const KVX::UTF8String& aspectId) const { Registry().Adopt(Id(), aspectId); }

KVX::UTF8String VelkorPMIAnnotation::AdoptDefaultShapeAspect() const {
    KVX::UTF8String id = Context().DefaultShapeAspect().Id();
    AdoptIfUnowned(id);
    return id;
}

KVX::UTF8String VelkorPMIAnnotation::MakeCentreOfSymmetry(std::span<const KVX::UTF8String> aspectIds) const {
    const KVX::UTF8String relatedId = Registry().GetShapeAspect(Registry().PathsOf(aspectIds), /*asDatum=*/false).Id();
    AdoptIfUnowned(relatedId);

    auto centre = Registry().Make<pmi::CentreOfSymmetry>(SemanticKind::kShapeAspect);
    centre->SetRelatedId(relatedId);
    return AddObject(std::move(centre));
}

KVX::UTF8String VelkorPMIAnnotation::CentreOfSymmetryForLocation(const pmi::DimensionalLocation& location) const {
    return MakeCentreOfSymmetry(std::array{location.RelatingTargetId(), location.RelatedTargetId()});
}

std::span<const KVX::UTF8String> VelkorPMIAnnotation::Targets() const {
    return Context().SemanticTargets(Annotation());
}
