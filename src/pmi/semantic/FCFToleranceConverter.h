#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/annotation/DUx3DSymbol.h"
#include "host/annotation/DUxGDTState.h"
#include "kvx/pmi/GeometricTolerance.h"
#include "pmi/semantic/ToleranceRow.h"
#include "pmi/semantic/VelkorPMIAnnotation.h"

/// Turns the rows of a feature control frame into geometric tolerances of one toleranced item, and files them under
/// the annotation that shows the frame: the frame itself, or the general note in whose text it stands.
class FCFToleranceConverter {
public:
    /// The owner outlives the converter. A node that shows no frame gives nothing.
    FCFToleranceConverter(RSeRef<UCx3DAnnotationNode> node, VelkorPMIContext& context, VelkorPMIAnnotation& owner);

    /// To be called once. Always true: a tolerance is filed also when its item, its value or one of its datums is
    /// missing.
    bool Convert();

    /// The annotations that converting the node's frame may convert on demand, in that order. Entries may be empty.
    static std::vector<RSeRef<DUx3DAnnotation>> Prerequisites(RSeRef<UCx3DAnnotationNode> node,
                                                              const VelkorPMIContext& context);

    /// In the order of the rows.
    const std::vector<KVX::UTF8String>& Tolerances() const { return toleranceIds_; }

    /// The toleranced aspect, or the one whose size is toleranced; null for any other item, and for none.
    const PMI3DAExtensionData::ShapeAspect* TolerancedShapeAspect() const;

private:
    void FindGDTState();
    ToleranceFormat Format() const;
    void CreateTolerances();
    void RenameAnnotation(DUxCharacteristic characteristic) const;
    void AddTolerance(const DUx3daGDTLine& row, const ToleranceFormat& format);
    void AddDatumReferences(const DUx3daGDTLine& row, PMI3DAExtensionData::GeometricTolerance& tolerance) const;
    void AddDatumReference(PMI3DAExtensionData::GeometricToleranceWithDatumReference& tolerance,
                           RSeRef<RDxString> datumName, DUxGDTSymbol modifierSymbol) const;

    void ResolveTolerancedTarget();
    void ResolveThroughAbsorbedDimension();
    void ResolveThroughAnchor();
    void SetTolerancedTarget(const KVX::UTF8String& itemId);

    /// These answer the id of a new aspect around the frame's target, when the frame calls for one.
    std::optional<KVX::UTF8String> MakeBetweenAspect(const KVX::UTF8String& targetId) const;
    std::optional<KVX::UTF8String> MakeAllAroundAspect(const KVX::UTF8String& targetId) const;

    RSeRef<DUx3daGDTConstraint> constraint_;
    RSeRef<DUxGDTState> state_;
    VelkorPMIContext& context_;
    VelkorPMIAnnotation& owner_;
    std::vector<std::unique_ptr<PMI3DAExtensionData::GeometricTolerance>> unfiled_;
    std::vector<KVX::UTF8String> toleranceIds_;
    KVX::UTF8String tolerancedId_;
};
