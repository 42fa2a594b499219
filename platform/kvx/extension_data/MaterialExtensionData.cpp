#include "kvx/extension_data/MaterialExtensionData.h"

KVX::Json MaterialExtensionData::PhysicalMaterialExtensionData2::ToJson() const {
    using KVX::Json;
    const auto propertyToJson = [](const auto& entry) {
        return Json::Object({{"type", entry.first}, {"value", entry.second.value}, {"unit", entry.second.unit}});
    };
    return Json::Object({{"name", name_}, {"properties", Json::Array(properties_, propertyToJson)}});
}
