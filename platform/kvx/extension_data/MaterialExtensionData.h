#pragma once

#include <utility>
#include <vector>

#include "kvx/api/UTF16String.h"
#include "kvx/extension_data/ExtensionData.h"

namespace MaterialExtensionData {

struct PhysicalMaterialProperty {
    double value = 0;
    KVX::UTF16String unit;
};

/// What a part is made of.
class PhysicalMaterialExtensionData2 : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "66A95D96-E267-4B3C-940D-EFC0B536759F";

    enum class MaterialPropertyTypeEnum {
        kDensity = 0,
        kPoissonsRatio = 1,
        kLinearExpansion = 2,
        kThermalConductivity = 3,
        kSpecificHeat = 4,
        kUltimateTensileStrength = 5,
        kYieldStrength = 6,
        kYoungsModulus = 7,
    };

    PhysicalMaterialExtensionData2() : ExtensionData(kExtensionDataTypeId) {}

    void SetMaterialName(KVX::UTF16String name) { name_ = std::move(name); }

    /// Each type is set once; the content lists the properties in the order of setting.
    void SetMaterialProperty(MaterialPropertyTypeEnum type, PhysicalMaterialProperty property) {
        properties_.emplace_back(type, std::move(property));
    }

    KVX::Json ToJson() const override;

private:
    KVX::UTF16String name_;
    std::vector<std::pair<MaterialPropertyTypeEnum, PhysicalMaterialProperty>> properties_;
};

}  // namespace MaterialExtensionData
