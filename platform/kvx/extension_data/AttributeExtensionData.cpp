/*
 * Turns attribute definitions and values into JSON objects: the two extension data types each put
 * their list under one key, while the element types write the single fields.
 */
#include "kvx/extension_data/AttributeExtensionData.h"

namespace KRZConsumerExtensionData {

using KVX::Json;

Json AttributeDef::ToJson() const {
    // An empty unit goes out as a default `Json` rather than as an empty text.
    return Json::Object(
        {{"id", id}, {"name", name}, {"category", category}, {"type", type}, {"unit", unit.IsEmpty() ? Json() : unit}});
}

Json AttributeValue::ToJson() const {
    // `type` picks the field: only `kDouble` sends `number`, and every other type sends `text`.
    const bool isNumber = type == AttributeValueTypeEnum::kDouble;
    return Json::Object({{"id", id}, {"type", type}, {"value", isNumber ? Json(number) : Json(text)}});
}

Json AttributeDefExtensionData::ToJson() const { return Json::Object({{"definitions", definitions_}}); }

Json AttributeValueExtensionData::ToJson() const { return Json::Object({{"values", values_}}); }

}  // namespace KRZConsumerExtensionData
