/*
 * Forwards the calls of the callout interface to one annotation object, which holds the data and
 * makes a new element whenever one is asked for by index.
 */
#include "pmi/graphics/VelkorAnnotationCallout.h"

#include "pmi/context/VelkorPMIContext.h"
#include "pmi/graphics/VelkorGraphicAnnotation.h"

// The pointer aims at the annotation but counts references on the context that owns it. The
// context must already be held by a shared_ptr here, since shared_from_this throws otherwise.
VelkorAnnotationCallout::VelkorAnnotationCallout(const VelkorGraphicAnnotation& annotation)
    : annotation_(annotation.Context().shared_from_this(), &annotation) {}

KVX::UTF8String VelkorAnnotationCallout::Id() const { return annotation_->Id(); }

KVX::UTF16String VelkorAnnotationCallout::Label() const { return annotation_->Label(); }

KVX::IsValueSpecifiedEnum VelkorAnnotationCallout::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                                         KVX::ExtensionDataContent& content) {
    return annotation_->ExtensionDataByTypeId(typeId, content);
}

std::size_t VelkorAnnotationCallout::ElementCount() const { return annotation_->ElementCount(); }

KVX::AnnotationCalloutChildId VelkorAnnotationCallout::ElementAt(std::size_t index) {
    return annotation_->CalloutElementAt(index);
}

bool VelkorAnnotationCallout::AnnotationPlaneId(KVX::UTF8String& id) { return annotation_->AnnotationPlaneId(id); }
