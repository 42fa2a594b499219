#include "kvx/extension_data/DVExtensionDataContainer.h"

#include <variant>

namespace VelkorDVExtensionData {

using KVX::Json;

Json DVData::ToJson() const {
    const auto toJson = [](const DVModifier& modifier) {
        return std::visit([](const auto& record) { return record.ToJson(); }, modifier);
    };
    return Json::Object({{"id", id_}, {"name", name_}, {"modifiers", Json::Array(modifiers_, toJson)}});
}

Json DVExtensionDataContainer::ToJson() const { return Json::Object({{"master", masterName_}, {"views", views_}}); }

}  // namespace VelkorDVExtensionData
