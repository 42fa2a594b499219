#pragma once

#include <string>
#include <utility>

#include "host/document/RDxComponent.h"

/// One occurrence of a component in an assembly.
class RDxComponentInstance : public RDxNode {
public:
    RDxComponentInstance(std::wstring name, RSeRef<RDxComponent> component)
        : RDxNode(std::move(name)), component_(component) {}

    /// Empty when the occurrence's file is missing.
    RSeRef<RDxComponent> GetComponent() const { return component_; }

    bool IsSuppressed() const { return suppressed_; }

    // Authoring.
    void SetSuppressed(bool suppressed) { suppressed_ = suppressed; }

private:
    RSeRef<RDxComponent> component_;
    bool suppressed_ = false;
};
