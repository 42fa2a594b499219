#pragma once

#include <cstdint>
#include <optional>

#include "host/document/RDxMassProperties.h"
#include "host/document/RDxNode.h"

/// The model of a whole document, a part or an assembly; its content is the other nodes of its fragment.
class RDxComponent : public RDxNode {
public:
    using RDxNode::RDxNode;

    /// Over the solid bodies of a part, or over the real occurrences and weld beads of an assembly as the features of
    /// that assembly and of those below leave them. A component is measured once between two edits of the model, so
    /// asking every component of a tree costs no more than asking its root.
    RDxMassProperties GetMassProperties(const RDxMassPropertiesRequest& request);

private:
    RDxMassProperties measured_;
    std::optional<std::uint64_t> measuredAtEdit_;
};
