#pragma once

#include "host/document/RDxBody.h"
#include "host/document/RDxPart.h"
#include "host/store/InterfaceSet.h"
#include "host/store/RSeAllocator.h"

/// The host service that knows a part's bodies.
class IFxBodyManagerUtil : public RSe::Interface {
public:
    /// The bodies of every kind, oldest first, less those that the model variant excludes.
    RSeVector<RSeRef<RDxBody>> GetBodyNodes(RSeRef<RDxPart> part) const;
};

const UTxGUID& UTxGuidForIFxBodyManagerUtil();
