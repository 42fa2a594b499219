#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kvx/api/IAnnotationCallout.h"
#include "pmi/graphics/CalloutElementRecord.h"
#include "producer/core/NamedObject.h"

class VelkorPMIContext;

/// The id of the element that stands for the annotation's record at `index`, whenever it is made. The first call claims
/// it in the run.
KVX::UTF8String CalloutElementId(VelkorPMIContext& context, const KVX::UTF8String& annotationId, std::size_t index);

/// One text of an annotation as a mesh, or its items of one line style as curves.
class VelkorAnnotationCalloutElement final : public NamedObject<KVX::IAnnotationCalloutElement> {
public:
    /// Makes and registers one child for each item that can be drawn. `index` is the record's place in its annotation.
    VelkorAnnotationCalloutElement(std::shared_ptr<VelkorPMIContext> context, const KVX::UTF8String& annotationId,
                                   const CalloutElementRecord& record, std::size_t index);

    std::size_t ChildCount() const override { return children_.size(); }
    KVX::AnnotationCalloutElementChildId ChildAt(std::size_t index) const override { return children_.at(index); }
    KVX::IdSet Styles() const override { return {lineStyleId_}; }

private:
    void BuildChildren(const CalloutElementRecord& record);

    std::shared_ptr<VelkorPMIContext> context_;
    KVX::UTF8String lineStyleId_;
    std::vector<KVX::AnnotationCalloutElementChildId> children_;
};
