#pragma once

#include <memory>
#include <span>
#include <vector>

#include "kvx/api/UTF8String.h"
#include "kvx/pmi/Dimension.h"
#include "pmi/graphics/VelkorGraphicAnnotation.h"
#include "pmi/semantic/VelkorPMISemanticRegistry.h"

/// An annotation that has a meaning besides its graphics. It converts that once, on first demand, into objects of the
/// part's semantic registry, and from then on knows them by id.
class VelkorPMIAnnotation : public VelkorGraphicAnnotation {
public:
    using VelkorGraphicAnnotation::VelkorGraphicAnnotation;

    /// Annotations convert each other on demand. One that is reached while it converts says so and does not start
    /// again; one whose conversion failed tries again. However long their chain, the stack stays shallow.
    SemanticPMIState EnsureSemanticPMI() final;

    /// The ids of the objects that stand for this annotation when a frame is attached to it.
    virtual std::vector<KVX::UTF8String> CollectSemanticObjects() const = 0;

    VelkorPMISemanticRegistry& Registry() const;

    /// Files the object in this annotation's record, and answers its id.
    KVX::UTF8String AddObject(std::unique_ptr<PMI3DAExtensionData::PMIBase> object) const;

    /// Takes a shared aspect into this annotation's record unless another has it. Whoever refers to an aspect adopts
    /// it, so that a consumer finds it in some record.
    void AdoptIfUnowned(const KVX::UTF8String& aspectId) const;

    /// Adopts the aspect of the part as a whole, and answers its id.
    KVX::UTF8String AdoptDefaultShapeAspect() const;

    /// Files a centre of symmetry of these aspects' entities, and answers its id. `asDatum` makes a datum feature of
    /// the entities.
    KVX::UTF8String MakeCentreOfSymmetry(std::span<const KVX::UTF8String> aspectIds, bool asDatum) const;

    /// The same for the two targets of a location that has been filed.
    KVX::UTF8String CentreOfSymmetryForLocation(const PMI3DAExtensionData::DimensionalLocation& location) const;

protected:
    RSeRef<DUx3DAnnotation> Annotation() const { return Node()->Get3DAnnotation(); }

    /// The ids of the aspects that this annotation points at.
    std::span<const KVX::UTF8String> Targets() const;

private:
    /// Files the annotation's objects. On failure it has filed none that it made itself.
    virtual bool CreateSemanticPMI() = 0;

    /// The annotations that `CreateSemanticPMI` may convert on demand, in that order. Entries may be empty.
    virtual std::vector<RSeRef<DUx3DAnnotation>> Prerequisites() const { return {}; }

    /// Converts them, and theirs, without recursion.
    void ConvertPrerequisites() const;

    void FinishConversion();

    SemanticPMIState state_ = SemanticPMIState::kNotConverted;
};
