#pragma once

#include <cstdint>

#include "host/document/RDxBody.h"
#include "host/kernel/MIxSynchronizedDualCurrency.h"
#include "host/scene/SMxSceneNode.h"

class FWxRenderingStyle;

/// Shows one body of the model.
class PMxBodyNode : public SMxSceneNode {
public:
    explicit PMxBodyNode(RSeRef<RDxBody> body) : SMxSceneNode(body), body_(body) {}

    RSeRef<RDxBody> GetBodyNode() const { return body_; }

    /// Stands for all of the node's kernel bodies before the facet utility.
    MIxSynchronizedDualCurrency Currency() const { return MIxSynchronizedDualCurrency(body_->GetBodies()); }

    /// The number of one of the node's kernel bodies.
    std::uint32_t GetNodeId(const BODY* body) const { return body_->GetBodyId(body); }

    /// The body's own appearance; empty when it takes that of its part.
    RSeRef<FWxRenderingStyle> GetColor() const { return color_; }

    /// Whether the node's kernel bodies are shown and picked as one.
    bool IsGroup() const { return group_; }

    // Authoring.
    void SetColor(RSeRef<FWxRenderingStyle> color) { color_ = color; }
    void SetGroup(bool group) { group_ = group; }

private:
    RSeRef<RDxBody> body_;
    RSeRef<FWxRenderingStyle> color_;
    bool group_ = false;
};
