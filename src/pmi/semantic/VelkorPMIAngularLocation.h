#pragma once

#include "pmi/semantic/VelkorPMIDimension.h"

/// An angle between two features.
class VelkorPMIAngularLocation final : public VelkorPMIDimension {
public:
    using VelkorPMIDimension::VelkorPMIDimension;

private:
    bool CreateSemanticPMI() override;
};
