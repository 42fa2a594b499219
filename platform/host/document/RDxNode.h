#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "host/store/RSeModelEdits.h"
#include "host/store/RSeRef.h"

class RDxFragment;

/// One element of a document's model: a body, a feature, an occurrence, an annotation, a piece of geometry.
class RDxNode : public RSeObject {
public:
    RDxNode() = default;
    explicit RDxNode(std::wstring name) : name_(std::move(name)) {}

    /// Unique within the fragment and above 0; 0 for a node outside any fragment.
    std::uint32_t GetId() const { return id_; }
    const std::wstring& GetName() const { return name_; }

    /// Null for a node outside any fragment.
    RDxFragment* GetFragment() const { return fragment_; }

    /// The node's own switch, before any design view.
    bool IsVisible() const { return visible_; }

    /// Whether the active model variant leaves the node out.
    bool IsExcluded() const { return excluded_; }

    // Authoring.
    void SetName(std::wstring name) { name_ = std::move(name); }
    void SetVisible(bool visible) { visible_ = visible; }
    void SetExcluded(bool excluded) {
        excluded_ = excluded;
        RSe::NoteModelEdit();
    }

private:
    friend class RDxFragment;

    std::wstring name_;
    RDxFragment* fragment_ = nullptr;
    std::uint32_t id_ = 0;
    bool visible_ = true;
    bool excluded_ = false;
};
