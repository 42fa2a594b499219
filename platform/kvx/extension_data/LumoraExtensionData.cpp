#include "kvx/extension_data/LumoraExtensionData.h"

namespace LumoraExtensionData {

using KVX::Json;

Json LumoraIDExtensionData::ToJson() const { return Json::Object({{"assetId", assetId_}}); }

Json Lumora2JSONExtensionData::FileReference::ToJson() const {
    return Json::Object({{"uri", uri}, {"path", path}, {"absolute", absolute}});
}

Json Lumora2JSONExtensionData::ToJson() const {
    return Json::Object({{"assetId", assetId_}, {"document", document_}, {"files", files_}});
}

}  // namespace LumoraExtensionData
