#pragma once

#include <utility>
#include <vector>

#include "kvx/pmi/GeometricTolerance.h"
#include "kvx/pmi/PMIBase.h"

namespace PMI3DAExtensionData {

/// A text about a shape aspect.
class SimpleNote : public PMIBase {
public:
    void SetValue(KVX::UTF16String text) { text_ = std::move(text); }
    void SetTargetId(KVX::UTF8String id) { targetId_ = std::move(id); }

private:
    const char* TypeName() const override { return "SimpleNote"; }
    void Write(KVX::Json& json) const override { json.Set("text", text_).Set("targetId", IfSet(targetId_)); }

    KVX::UTF16String text_;
    KVX::UTF8String targetId_;
};

/// The id of an object that can be a piece of a general note.
class GeneralNoteSubItemId {
public:
    explicit GeneralNoteSubItemId(const SimpleNote& item) : id_(item.Id()) {}
    explicit GeneralNoteSubItemId(const GeometricTolerance& item) : id_(item.Id()) {}

    KVX::Json ToJson() const { return id_; }

private:
    KVX::UTF8String id_;
};

/// A note of several pieces, in reading order.
class GeneralNote : public PMIBase {
public:
    void AddItem(GeneralNoteSubItemId item) { items_.push_back(std::move(item)); }

private:
    const char* TypeName() const override { return "GeneralNote"; }
    void Write(KVX::Json& json) const override { json.Set("itemIds", items_); }

    std::vector<GeneralNoteSubItemId> items_;
};

}  // namespace PMI3DAExtensionData
