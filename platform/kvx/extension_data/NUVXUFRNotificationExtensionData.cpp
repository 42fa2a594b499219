#include "kvx/extension_data/NUVXUFRNotificationExtensionData.h"

namespace NuvexaExtensionData {

using KVX::Json;

Json NUVXUFRNotificationExtensionData::Field::ToJson() const {
    return Json::Object({{"name", name}, {"value", value}});
}

Json NUVXUFRNotificationExtensionData::State::ToJson() const {
    if (!name && !id && fields.empty()) return {};
    return Json::Object({{"name", name}, {"id", id}, {"fields", fields}});
}

Json NUVXUFRNotificationExtensionData::ToJson() const {
    return Json::Object({{"fields", fields_}, {"activeDV", designView_}, {"activePR", positionalRep_}});
}

}  // namespace NuvexaExtensionData
