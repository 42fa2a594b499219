#include <array>

#include "geometry/style/MaterialJson.h"
#include "host/assets/FWxMaterialStyle.h"
#include "host/document/FWxSceneDoc.h"
#include "structure/part/VelkorPart.h"

namespace {

using MaterialExtensionData::PhysicalMaterialExtensionData2;
using Type = PhysicalMaterialExtensionData2::MaterialPropertyTypeEnum;

struct Property {
    Type type;
    double (FWxMaterialStyle::*value)() const;
    const char16_t* unit;
};

// The units label the host's values; nothing is converted.
constexpr std::array kProperties{
    Property{Type::kDensity, &FWxMaterialStyle::GetDensity, u"g/cm^3"},
    Property{Type::kYoungsModulus, &FWxMaterialStyle::GetYoungsModulus, u"GPa"},
    Property{Type::kPoissonsRatio, &FWxMaterialStyle::GetPoissonsRatio, u""},
    Property{Type::kSpecificHeat, &FWxMaterialStyle::GetSpecificHeat, u"J/(g K)"},
    Property{Type::kLinearExpansion, &FWxMaterialStyle::GetLinearExpansion, u"micron/m/C"},
    Property{Type::kThermalConductivity, &FWxMaterialStyle::GetThermalConductivity, u"W / (m K)"},
    Property{Type::kYieldStrength, &FWxMaterialStyle::GetYieldStrength, u"MPa"},
    Property{Type::kUltimateTensileStrength, &FWxMaterialStyle::GetUltimateTensileStrength, u"MPa"},
};

const FWxMaterialStyle* MaterialOf(const FWxSceneDoc* document) {
    return document != nullptr ? document->GetMaterialStyle().GetTarget() : nullptr;
}

}  // namespace

void VelkorPart::InitPhysicalMaterial() {
    const FWxMaterialStyle* material = MaterialOf(document_);
    if (material == nullptr) return;

    PhysicalMaterialExtensionData2& record = physicalMaterial_.emplace();
    record.SetMaterialName(KVX::UTF16String(material->GetStyleName()));
    for (const auto& [type, value, unit] : kProperties) record.SetMaterialProperty(type, {(material->*value)(), unit});
}

KVX::IsValueSpecifiedEnum VelkorPart::PhysicalMaterialJson(KVX::ExtensionDataContent& content) const {
    return SpecifyMaterialJson(MaterialOf(document_), LumoraExtensionData::LumoraPhysicalMaterial2JSONExtensionData(),
                               content);
}
