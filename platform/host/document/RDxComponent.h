#pragma once

#include "host/document/RDxNode.h"

struct RDxMassProperties;
struct RDxMassPropertiesRequest;

/// The model of a whole document, a part or an assembly; its content is the other nodes of its fragment.
class RDxComponent : public RDxNode {
public:
    using RDxNode::RDxNode;

    /// Over the solid bodies of a part, or over the occurrences of an assembly that are not suppressed.
    RDxMassProperties GetMassProperties(const RDxMassPropertiesRequest& request);
};
