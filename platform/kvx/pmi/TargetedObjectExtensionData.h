#pragma once

#include "kvx/pmi/BaseExtensionData.h"

namespace PMI3DAExtensionData {

/// Marks an object that semantic PMI refers to, so that a consumer keeps the names of its entities.
class TargetedObjectExtensionData : public BaseExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "3B0E6C52-71D4-4C0A-9F3E-5A8D21C47E90";

    TargetedObjectExtensionData() : BaseExtensionData(kExtensionDataTypeId) {}

private:
    void Write(KVX::Json& json) const override { json.Set("targeted", true); }
};

}  // namespace PMI3DAExtensionData
