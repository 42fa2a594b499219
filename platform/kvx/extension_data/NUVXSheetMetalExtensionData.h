#pragma once

#include "kvx/extension_data/ExtensionData.h"

namespace NuvexaExtensionData {

class NUVXSheetMetalExtensionData : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "5F7F5BC8-A032-4C23-8AE7-86E6E7B9A64C";

    explicit NUVXSheetMetalExtensionData(bool isSheetMetal)
        : ExtensionData(kExtensionDataTypeId), isSheetMetal_(isSheetMetal) {}

    KVX::Json ToJson() const override { return KVX::Json::Object({{"isSheetMetal", isSheetMetal_}}); }

private:
    bool isSheetMetal_;
};

}  // namespace NuvexaExtensionData
