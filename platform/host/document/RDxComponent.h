#pragma once

#include "host/document/RDxNode.h"

/// The model of a whole document, a part or an assembly; its content is the other nodes of its fragment.
class RDxComponent : public RDxNode {
public:
    using RDxNode::RDxNode;
};
