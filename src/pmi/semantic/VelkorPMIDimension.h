#pragma once

#include <memory>
#include <vector>

#include "host/annotation/DUx3DDimension.h"
#include "kvx/pmi/Dimension.h"
#include "pmi/semantic/DimensionOrientation.h"
#include "pmi/semantic/VelkorPMIAnnotation.h"

/// The base of the dimensions. One that lacks its targets, its state or its value, or whose host annotation is no
/// dimension, gives no semantic dimension.
class VelkorPMIDimension : public VelkorPMIAnnotation {
public:
    using VelkorPMIAnnotation::VelkorPMIAnnotation;

    /// The semantic dimension.
    std::vector<KVX::UTF8String> CollectSemanticObjects() const final { return dimensionIds_; }

protected:
    /// Each is empty when the host lacks it.
    RSeRef<DUx3DDimension> Dimension() const;
    RSeRef<DUxDimensionState> State() const;

    /// The first of exactly two targets is the related one, the second the relating one. False for any other number.
    bool SetTargets(PMI3DAExtensionData::DimensionalLocation& location) const;

    /// False, with nothing set, when there is no value.
    bool SetValue(PMI3DAExtensionData::Dimension& dimension) const;

    /// For a dimension that has its value. Sets nothing where the orientation follows from the geometry.
    void SetOrientation(PMI3DAExtensionData::Dimension& dimension, DimensionMode mode) const;

    void Deliver(std::unique_ptr<PMI3DAExtensionData::Dimension> dimension);

private:
    /// Sets value, tolerance and modifiers from the state, which exists. False when there is no value.
    virtual bool FillMeasure(PMI3DAExtensionData::MeasureWithTolerance& measure) const;

    std::vector<KVX::UTF8String> dimensionIds_;  // At most one.
};
