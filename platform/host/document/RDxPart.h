#pragma once

#include "host/document/RDxComponent.h"
#include "host/store/RSeAllocator.h"

class RDxMeshBody;

/// The model of a part document.
class RDxPart : public RDxComponent {
public:
    using RDxComponent::RDxComponent;

    /// The bodies of all mesh features, oldest first, less those that the model variant excludes.
    RSeVector<RSeRef<RDxMeshBody>> GetMeshBodies() const;
};
