#pragma once

#include <map>
#include <vector>

#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/IsValueSpecifiedEnum.h"
#include "kvx/api/UTF8String.h"

namespace PMI3DAExtensionData {

/// Keeps the records that have been attached to one object.
class ExtensionDataProvider {
public:
    void AddExtensionData(const KVX::ExtensionDataContent& content);

    /// The records of one type, as a JSON array in the order of their adding; not specified when there is none.
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) const;

private:
    std::map<KVX::UTF8String, std::vector<KVX::UTF8String>> records_;
};

}  // namespace PMI3DAExtensionData
