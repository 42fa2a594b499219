// The children that carry a part's annotations, which it has only when the consumer asked for PMI.

#include <memory>

#include "geometry/brep/VelkorBrep.h"
#include "kvx/brep/BRKUtil.h"
#include "pmi/context/VelkorPMIContext.h"
#include "pmi/graphics/VelkorAnnotationCallout.h"
#include "structure/part/VelkorPart.h"

// Expects the design views to be loaded, as they are handed to the context. Without a view node
// for annotations the context stays null, which makes the callout count zero and turns
// `NameForAnnotations` into a no-op.
void VelkorPart::LoadAnnotations() {
    if (!PartHas3daViewNode(document_)) return;
    pmi_ = std::make_shared<VelkorPMIContext>(document_, designViews_, KVX::IdSet(), sketchCurvePaths_);
    pmi_->CollectAnnotations();
}

std::size_t VelkorPart::CalloutCount() const { return pmi_ ? pmi_->QueueLength() : 0; }

VelkorPart::NewChild VelkorPart::CreateCalloutChild(ChildIndex index) {
    // The context needs no test: when it is null its range is empty and `CreateChild` never gets
    // here. The range was counted from the queue, so an entry may still turn out to have no
    // annotation object.
    pmi_->EnsureAnnotationsBuilt(Id());
    const VelkorGraphicAnnotation* annotation = pmi_->AnnotationObjectAt(index.local);
    return annotation != nullptr ? std::make_unique<VelkorAnnotationCallout>(*annotation) : nullptr;
}

void VelkorPart::NameForAnnotations(const VelkorBrep& brep) const {
    if (!pmi_ || brep.Body() == nullptr) return;
    KVX::BRKUtil::AttachDxidToBRKEntity(brep.Body(), brep.Id(), /*scope=*/{});
    pmi_->NameBrepEntities(brep);
}
