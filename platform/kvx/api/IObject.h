#pragma once

#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/IObjectVisitor.h"
#include "kvx/api/IsValueSpecifiedEnum.h"
#include "kvx/api/SnapshotVersionEnum.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"

namespace KVX {

/// A node of the graph that a producer presents. It belongs to the producer and is valid until its id is disposed.
///
/// In all object interfaces, a query that is not const may build or register objects, and an index must be below its
/// count unless the query says otherwise.
class IObject {
public:
    IObject() = default;
    IObject(const IObject&) = delete;
    IObject& operator=(const IObject&) = delete;
    virtual ~IObject() = default;

    virtual void AcceptVisitor(IObjectVisitor& visitor) = 0;

    virtual UTF8String Id() const = 0;
    virtual UTF16String Label() const = 0;

    /// The record of that type, when the object has one.
    virtual IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& /*typeId*/,
                                                       ExtensionDataContent& /*content*/) {
        return kNotSpecified;
    }
    virtual IsValueSpecifiedEnum ExtensionDataChangeKeyByTypeId(const UTF8String& /*typeId*/,
                                                                SnapshotVersionEnum /*version*/, UTF8String& /*key*/) {
        return kNotSpecified;
    }

    /// A text that differs between two exports when the object has changed. Pass `key` empty.
    virtual IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum /*version*/, UTF8String& /*key*/) {
        return kNotSpecified;
    }

    /// What identifies the object across versions of its document.
    virtual IsValueSpecifiedEnum VersionPersistentId(UTF8String& /*id*/) const { return kNotSpecified; }
};

}  // namespace KVX
