#pragma once

#include "host/document/RDxComponent.h"

/// The model of a part document.
class RDxPart : public RDxComponent {
public:
    using RDxComponent::RDxComponent;
};
