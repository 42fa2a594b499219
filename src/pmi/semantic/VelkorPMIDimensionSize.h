#pragma once

#include "pmi/semantic/VelkorPMIDimension.h"

/// A diameter, a radius, or a length that is measured on one feature.
class VelkorPMIDimensionSize : public VelkorPMIDimension {
public:
    using VelkorPMIDimension::VelkorPMIDimension;

private:
    bool CreateSemanticPMI() final;
};
