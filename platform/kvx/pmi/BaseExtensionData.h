#pragma once

#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/UnitTypeEnum.h"
#include "kvx/extension_data/Json.h"

namespace PMI3DAExtensionData {

/// The base of the records of semantic PMI. Their content names every enumerator; it holds no numeric codes.
class BaseExtensionData {
public:
    BaseExtensionData(const BaseExtensionData&) = delete;
    BaseExtensionData& operator=(const BaseExtensionData&) = delete;
    virtual ~BaseExtensionData() = default;

    /// `lengthUnit` is the unit of the record's geometry. Measures carry their own.
    KVX::ExtensionDataContent AsExtensionDataContent(KVX::UnitTypeEnum lengthUnit) const;

protected:
    /// `typeId` is a literal.
    explicit BaseExtensionData(const char* typeId) : typeId_(typeId) {}

private:
    virtual void Write(KVX::Json& json) const = 0;

    const char* typeId_;
};

}  // namespace PMI3DAExtensionData
