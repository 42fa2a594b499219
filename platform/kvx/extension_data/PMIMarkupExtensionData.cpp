#include "kvx/extension_data/PMIMarkupExtensionData.h"

#include <variant>

namespace PMIExtensionData {

using KVX::Json;

Json PMIMarkupItemPoint::ToJson() const { return KVX::Vector{x, y, z}; }

Json PMIMarkupPolyLine::ToJson() const {
    return Json::Object({{"type", "polyline"}, {"filled", filled_}, {"points", points_}});
}

Json PMIMarkupText::ToJson() const {
    return Json::Object({{"type", "text"},
                         {"text", text},
                         {"font", font},
                         {"width", width},
                         {"height", height},
                         {"position", position},
                         {"normal", normal},
                         {"direction", direction}});
}

Json PMIMarkupExtensionData::ToJson() const {
    const auto toJson = [](const PMIMarkupItemExtensionData& item) {
        return std::visit([](const auto& record) { return record.ToJson(); }, item);
    };
    return Json::Object(
        {{"key", key_}, {"kind", kind_}, {"visible", visible_}, {"items", Json::Array(items_, toJson)}});
}

Json PMIMarkupExtensionDataContainer::ToJson() const { return Json::Object({{"markups", markups_}}); }

}  // namespace PMIExtensionData
