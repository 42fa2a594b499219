#pragma once

#include "pmi/semantic/VelkorPMIDimension.h"

/// A distance between two features.
class VelkorPMIDimensionalLocation final : public VelkorPMIDimension {
public:
    using VelkorPMIDimension::VelkorPMIDimension;

private:
    bool CreateSemanticPMI() override;
};
