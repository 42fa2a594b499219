#pragma once

#include <utility>

#include "kvx/api/IdSet.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/Json.h"

namespace PMI3DAExtensionData {

/// An ordered list of the ids of semantic objects.
class PMIIdSet {
public:
    /// With `unique`, an id that the list holds already is not added again.
    void Add(KVX::UTF8String id, bool unique) {
        if (!unique || !ids_.Contains(id)) ids_.AddWithoutUniquenessCheck(std::move(id));
    }

    /// Null for an empty list.
    KVX::Json ToJson() const { return ids_.IsEmpty() ? KVX::Json() : KVX::Json(ids_); }

private:
    KVX::IdSet ids_;
};

/// The base of the semantic objects. They refer to each other by id, also from one record of a part to another. In
/// their content, exactly the members whose names end in "Id" or "Ids" are such references; what was not set is left
/// out.
class PMIBase {
public:
    PMIBase() = default;
    PMIBase(const PMIBase&) = delete;
    PMIBase& operator=(const PMIBase&) = delete;
    virtual ~PMIBase() = default;

    const KVX::UTF8String& Id() const { return id_; }
    const KVX::UTF16String& Name() const { return name_; }
    const KVX::UTF16String& Description() const { return description_; }

    void SetId(KVX::UTF8String id) { id_ = std::move(id); }
    void SetName(KVX::UTF16String name) { name_ = std::move(name); }
    void SetDescription(KVX::UTF16String description) { description_ = std::move(description); }

    KVX::Json ToJson() const;

protected:
    /// Null, which an object leaves out, for an empty text.
    template <typename Text>
    static KVX::Json IfSet(const Text& text) {
        return text.IsEmpty() ? KVX::Json() : KVX::Json(text);
    }

private:
    virtual const char* TypeName() const = 0;

    /// Adds the members of the derived classes.
    virtual void Write(KVX::Json& json) const = 0;

    KVX::UTF8String id_;
    KVX::UTF16String name_;
    KVX::UTF16String description_;
};

}  // namespace PMI3DAExtensionData
