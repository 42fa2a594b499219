#include "kvx/extension_data/DVModifier.h"

namespace VelkorDVExtensionData {

using KVX::Json;

Json DVOccVisibilityModifier::ToJson() const {
    return Json::Object({{"kind", "occurrenceVisibility"}, {"path", path}, {"visible", visible}});
}

Json DVNodeVisibilityModifier::ToJson() const {
    return Json::Object({{"kind", "nodeVisibility"}, {"path", path}, {"node", nodeKey}, {"visible", visible}});
}

Json DVOccColorModifier::ToJson() const {
    return Json::Object({{"kind", "occurrenceColor"}, {"path", path}, {"style", styleId}});
}

Json DVNodeColorModifier::ToJson() const {
    return Json::Object({{"kind", "nodeColor"}, {"path", path}, {"node", nodeKey}, {"style", styleId}});
}

Json DVViewCfgModifier::ToJson() const {
    return Json::Object({{"kind", "viewConfiguration"},
                         {"point1", Json::Array(point1)},
                         {"point2", Json::Array(point2)},
                         {"numbers", Json::Array(numbers)},
                         {"vector", Json::Array(vector)}});
}

}  // namespace VelkorDVExtensionData
