#pragma once

#include "kvx/extension_data/ExtensionData.h"

namespace WeldmentExtensionData {

/// Says whether a part or body holds the weld beads of a weldment.
class WeldmentIdentityExtensionData2 final : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "D98D7568-BECE-4FA7-8436-753192DD086B";

    explicit WeldmentIdentityExtensionData2(bool isWeldment)
        : ExtensionData(kExtensionDataTypeId), isWeldment_(isWeldment) {}

    KVX::Json ToJson() const override { return KVX::Json::Object({{"isWeldment", isWeldment_}}); }

private:
    bool isWeldment_;
};

}  // namespace WeldmentExtensionData
