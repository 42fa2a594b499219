/*
 * Keeps the text of each record under its type id and joins the texts of one type into an array
 * when asked.
 */
#include "kvx/pmi/ExtensionDataProvider.h"

#include "kvx/extension_data/Json.h"

namespace PMI3DAExtensionData {

void ExtensionDataProvider::AddExtensionData(const KVX::ExtensionDataContent& content) {
    records_[content.TypeId()].push_back(content.Data());
}

KVX::IsValueSpecifiedEnum ExtensionDataProvider::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                                       KVX::ExtensionDataContent& content) const {
    const auto found = records_.find(typeId);
    // The caller's `content` is left untouched here.
    if (found == records_.end()) return KVX::kNotSpecified;
    // Parsing makes the records elements and not quoted strings: {"a":1} and {"a":2} give
    // [{"a":1},{"a":2}].
    content = {typeId, KVX::Json::Array(found->second, &KVX::Json::Parse).Text()};
    return KVX::kSpecified;
}

}  // namespace PMI3DAExtensionData
