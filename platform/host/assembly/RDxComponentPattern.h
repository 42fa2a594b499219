#pragma once

#include "host/assembly/RDxComponentInstance.h"
#include "host/store/RSeAllocator.h"

/// Occurrences of one assembly that were placed as a series, and that a design view can switch together.
class RDxComponentPattern : public RDxNode {
public:
    using RDxNode::RDxNode;

    const RSeVector<RSeRef<RDxComponentInstance>>& GetAllInstances() const { return instances_; }

    // Authoring.
    void AddInstance(RSeRef<RDxComponentInstance> instance) {
        instance->pattern_ = this;
        instances_.push_back(instance);
    }

private:
    RSeVector<RSeRef<RDxComponentInstance>> instances_;
};
