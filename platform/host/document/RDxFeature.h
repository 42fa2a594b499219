#pragma once

#include <string>
#include <utility>

#include "host/document/RDxBody.h"

/// A modelling step of a part, with the body that it gives.
class RDxFeature : public RDxNode {
public:
    RDxFeature(std::wstring name, RSeRef<RDxBody> outputBody) : RDxNode(std::move(name)), outputBody_(outputBody) {}

    /// Empty when the feature failed to compute.
    RSeRef<RDxBody> GetOutputBody() const { return outputBody_; }

private:
    RSeRef<RDxBody> outputBody_;
};
