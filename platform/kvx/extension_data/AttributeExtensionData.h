#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/ExtensionData.h"

namespace KRZConsumerExtensionData {

enum class AttributeValueTypeEnum : std::uint32_t { kDouble = 3, kText = 20 };

struct AttributeDef {
    std::uint32_t id = 0;
    KVX::UTF8String name;
    KVX::UTF8String category;
    AttributeValueTypeEnum type = AttributeValueTypeEnum::kText;
    KVX::UTF8String unit;

    KVX::Json ToJson() const;
};

struct AttributeValue {
    std::uint32_t id = 0;
    /// Says whether `number` or `text` is the value.
    AttributeValueTypeEnum type = AttributeValueTypeEnum::kText;
    double number = 0;
    KVX::UTF8String text;

    KVX::Json ToJson() const;
};

/// The attributes that the components below a file can have.
class AttributeDefExtensionData : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "839C3C39-5A4E-467E-8913-C96358AC8D94";

    AttributeDefExtensionData() : ExtensionData(kExtensionDataTypeId) {}

    void AddAttributeDef(AttributeDef definition) { definitions_.push_back(std::move(definition)); }

    KVX::Json ToJson() const override;

private:
    std::vector<AttributeDef> definitions_;
};

/// The attributes of one component.
class AttributeValueExtensionData : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "2CDE89F2-9622-43E5-B5C3-F18413868B4B";

    AttributeValueExtensionData() : ExtensionData(kExtensionDataTypeId) {}

    void AddAttributeValue(AttributeValue value) { values_.push_back(std::move(value)); }
    std::size_t AttributeValueCount() const { return values_.size(); }

    KVX::Json ToJson() const override;

private:
    std::vector<AttributeValue> values_;
};

}  // namespace KRZConsumerExtensionData
