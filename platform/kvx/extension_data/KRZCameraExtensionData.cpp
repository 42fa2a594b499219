#include "kvx/extension_data/KRZCameraExtensionData.h"

using KVX::Json;

Json KRZConsumerExtensionData::KRZCameraExtensionData::ToJson() const {
    return Json::Object({{"unit", unit_},
                         {"worldUp", Json::Array(worldUp_)},
                         {"worldFront", Json::Array(worldFront_)},
                         {"up", Json::Array(up_)},
                         {"position", Json::Array(position_)},
                         {"target", Json::Array(target_)},
                         {"aspectRatio", aspectRatio_},
                         {"projection", projection_},
                         {"fieldOfView", fieldOfView_},
                         {"orthoHeight", orthoHeight_}});
}
