#pragma once

#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/SnapshotVersionEnum.h"
#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/Json.h"

namespace KVX {

/// The base of the records that carry what the object interfaces do not.
class ExtensionData {
public:
    virtual ~ExtensionData() = default;

    /// Everything that was set on the record.
    virtual Json ToJson() const = 0;

    ExtensionDataContent AsExtensionDataContent() const { return {typeId_, ToJson().Text()}; }

    /// Sets `key` to the SHA-1 of the type id and the content, in every snapshot version.
    void ChangeKey(UTF8String& key, SnapshotVersionEnum version) const;

protected:
    /// `typeId` is a literal.
    explicit ExtensionData(const char* typeId) : typeId_(typeId) {}
    ExtensionData(const ExtensionData&) = default;
    ExtensionData& operator=(const ExtensionData&) = default;

private:
    const char* typeId_;
};

}  // namespace KVX
