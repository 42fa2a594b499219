#pragma once

#include "pmi/semantic/VelkorPMIDimension.h"

/// A diameter, a radius, or a length that is measured on one feature.
class VelkorPMIDimensionSize : public VelkorPMIDimension {
public:
    using VelkorPMIDimension::VelkorPMIDimension;

private:
    bool CreateSemanticPMI() final;

    /// False unless there is exactly one target.
    bool SetTarget(PMI3DAExtensionData::DimensionalSize& size) const;
};
