#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/store/RSeRef.h"
#include "system/Guid.h"

class FWxSceneDoc;

/// The store of one document. It owns the document's objects for as long as the document is open.
class RSeDatabase {
public:
    explicit RSeDatabase(FWxSceneDoc& document) : document_(&document) {}
    RSeDatabase(const RSeDatabase&) = delete;
    RSeDatabase& operator=(const RSeDatabase&) = delete;

    FWxSceneDoc* Document() const { return document_; }

    /// Identifies the file; a copy of the file has the same one.
    const GUID& Guid() const { return guid_; }

    /// In the order of their creation.
    const std::vector<std::unique_ptr<RSeObject>>& Objects() const { return objects_; }

    // Authoring.
    void SetGuid(const GUID& guid) { guid_ = guid; }

    template <typename T, typename... Arguments>
    RSeRef<T> New(Arguments&&... arguments) {
        auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        const RSeRef<T> ref = object.get();
        object->RSeObject::database_ = this;
        objects_.push_back(std::move(object));
        return ref;
    }

private:
    FWxSceneDoc* document_;
    GUID guid_;
    std::vector<std::unique_ptr<RSeObject>> objects_;
};
