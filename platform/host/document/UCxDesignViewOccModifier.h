#pragma once

#include <utility>

#include "host/assembly/RDxOccurrencePath.h"
#include "host/document/FWxDesignViewModifier.h"
#include "host/document/RDxNode.h"

class FWxSceneDoc;

/// A change to one occurrence, or to one node of an occurrence's component. The path starts at the view's document;
/// an empty one stands for that document itself.
class UCxDesignViewOccModifier : public FWxDesignViewModifier {
public:
    explicit UCxDesignViewOccModifier(RDxOccurrencePath path) : path_(std::move(path)) {}

    /// Extends `path` by the modifier's own. False, and `path` stays as it is, without a document or when an
    /// occurrence on the way is suppressed.
    bool GetOccurrencePath(const FWxSceneDoc* document, RDxOccurrencePath& path) const;

    const RDxOccurrencePath& OwnPath() const { return path_; }

    /// Empty when the change is to the occurrence as a whole.
    virtual RSeRef<RDxNode> GetNode() const { return {}; }

private:
    RDxOccurrencePath path_;
};

/// Narrows a kind of occurrence modifier to one node.
template <typename OccModifier>
class UCxDVNodeModifier : public OccModifier {
public:
    template <typename Value>
    UCxDVNodeModifier(RDxOccurrencePath path, RSeRef<RDxNode> node, Value value)
        : OccModifier(std::move(path), value), node_(node) {}

    RSeRef<RDxNode> GetNode() const override { return node_; }
    std::uint32_t GetNodeId() const { return node_->GetId(); }

private:
    RSeRef<RDxNode> node_;
};
