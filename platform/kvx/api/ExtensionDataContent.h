#pragma once

#include <utility>

#include "kvx/api/UTF8String.h"

namespace KVX {

/// An extension-data record as a consumer receives it: a copy that outlives the object that answered.
class ExtensionDataContent {
public:
    ExtensionDataContent() = default;
    ExtensionDataContent(UTF8String typeId, UTF8String data) : typeId_(std::move(typeId)), data_(std::move(data)) {}

    const UTF8String& TypeId() const { return typeId_; }
    /// JSON text; empty in a content that no record has filled.
    const UTF8String& Data() const { return data_; }

private:
    UTF8String typeId_;
    UTF8String data_;
};

}  // namespace KVX
