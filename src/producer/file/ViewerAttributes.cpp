#include "producer/file/ViewerAttributes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxMassProperties.h"
#include "host/document/RDxUnitManager.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/RunRegistries.h"
#include "producer/file/FindProperty.h"

namespace {

using KRZConsumerExtensionData::AttributeDefExtensionData;
using KRZConsumerExtensionData::AttributeValueExtensionData;
using KVX::UnitTypeEnum;
using enum KRZConsumerExtensionData::AttributeValueTypeEnum;

struct Category {
    const char* name;
    FMTID (*format)();
};

constexpr Category kSummary{"Summary Properties", RSePropertyMgr::SummaryInformationFMTID};
constexpr Category kDocumentSummary{"Document Summary Properties", RSePropertyMgr::DocumentSummaryInformationFMTID};
constexpr Category kDesignTracking{"Design Tracking Properties", RSePropertyMgr::DesignTrackingPropertiesFMTID};
constexpr const char* kMassCategory = "Mass Properties";

std::wstring DisplayText(const FBxProperty& property) { return property.Value(); }

std::wstring DesignStateText(const FBxProperty& property) {
    return FBxPropertySpecifics::DesignStateIntToString(property.RawDataInt());
}

struct PropertyAttribute {
    std::uint32_t id;
    const char* name;
    Category category;
    std::uint32_t propertyId;
    std::wstring (*text)(const FBxProperty&) = DisplayText;
};

// In the order of delivery. The viewer's attribute 10, "Type of file", has no host property.
constexpr auto kPropertyAttributes = std::to_array<PropertyAttribute>({
    {21, "Subject", kSummary, 3},
    {22, "Keywords", kSummary, 5},
    {23, "Comments", kSummary, 6},
    {19, "Category", kDocumentSummary, 2},
    {20, "Manager", kDocumentSummary, 14},
    {1, "Project", kDesignTracking, 7},
    {2, "Cost Center", kDesignTracking, 9},
    {3, "Checked By", kDesignTracking, 10},
    {4, "Checked By Date", kDesignTracking, 11},
    {5, "Eng. Approved By", kDesignTracking, 12},
    {6, "Eng. Approved By Date", kDesignTracking, 13},
    {7, "User Status", kDesignTracking, 17},
    {8, "Web Link", kDesignTracking, 23},
    {9, "Vendor", kDesignTracking, 30},
    {11, "File Subtype", kDesignTracking, 32},
    {12, "Mfg. Approved By", kDesignTracking, 34},
    {13, "Mfg. Approved By Date", kDesignTracking, 35},
    {14, "Estimated Cost", kDesignTracking, 36},
    {15, "Design State", kDesignTracking, 40, DesignStateText},
    {16, "Designer", kDesignTracking, 41},
    {17, "Engineer", kDesignTracking, 42},
    {18, "Stock Number", kDesignTracking, 55},
});

struct MassUnit {
    UnitTypeEnum unit;
    const char* name;
    std::uint32_t areaId;
    std::uint32_t volumeId;
};

constexpr std::array kMassUnits{
    MassUnit{.unit = UnitTypeEnum::kInch, .name = "in", .areaId = 24, .volumeId = 30},
    MassUnit{.unit = UnitTypeEnum::kFoot, .name = "ft", .areaId = 25, .volumeId = 31},
    MassUnit{.unit = UnitTypeEnum::kCentimetre, .name = "cm", .areaId = 26, .volumeId = 32},
    MassUnit{.unit = UnitTypeEnum::kMillimetre, .name = "mm", .areaId = 27, .volumeId = 33},
    MassUnit{.unit = UnitTypeEnum::kMetre, .name = "m", .areaId = 28, .volumeId = 34},
    MassUnit{.unit = UnitTypeEnum::kMicron, .name = "micron", .areaId = 29, .volumeId = 35},
};

constexpr RDxMassPropertiesRequest kAreaAndVolume{.mask = RDxMassProperties::kArea | RDxMassProperties::kVolume,
                                                  .volumeAccuracy = 0.001,
                                                  .areaAccuracy = 0.001,
                                                  .includeSurfaces = false,
                                                  .density = 1.0,
                                                  .volumeMethod = 1,
                                                  .volumeOffset = 0.0,
                                                  .areaMethod = 1,
                                                  .areaOffset = 0.0,
                                                  .version = 1};

const MassUnit* FindMassUnit(UnitTypeEnum unit) {
    const auto* found = std::ranges::find(kMassUnits, unit, &MassUnit::unit);
    return found != kMassUnits.end() ? found : nullptr;
}

void AddMassPropertyAttributeDefs(AttributeDefExtensionData& definitions) {
    for (const UnitTypeEnum lengthUnit : DocumentLengthUnits()) {
        const MassUnit* unit = FindMassUnit(lengthUnit);
        if (unit == nullptr) continue;
        const KVX::UTF8String name = unit->name;
        definitions.AddAttributeDef({unit->areaId, "Area", kMassCategory, kDouble, name + "^2"});
        definitions.AddAttributeDef({unit->volumeId, "Volume", kMassCategory, kDouble, name + "^3"});
    }
}

void AddPropertyValues(const FBxPropertyManager& manager, AttributeValueExtensionData& values) {
    for (const PropertyAttribute& attribute : kPropertyAttributes) {
        const FBxProperty* property = FindProperty(manager, attribute.category.format(), attribute.propertyId);
        const std::wstring text = property != nullptr ? attribute.text(*property) : std::wstring();
        if (!text.empty()) values.AddAttributeValue({.id = attribute.id, .type = kText, .text = KVX::UTF8String(text)});
    }
}

void AddMassValues(const FWxSceneDoc& document, RDxComponent& component, const MassUnit& unit,
                   AttributeValueExtensionData& values) {
    const RSeRef<RDxUnitManager> units = document.GetUnitManager();
    const RSeRef<RDxUnitSimple> length = units->System().CurrentUnitSystem().Length();
    if (!length) return;

    const double factor = length->Convert(RDxUnitContext(units), 1.0);
    const RDxMassProperties mass = component.GetMassProperties(kAreaAndVolume);
    const double area = (mass.mask & RDxMassProperties::kArea) != 0 ? mass.area : 0.0;
    const double volume = (mass.mask & RDxMassProperties::kVolume) != 0 ? mass.volume : 0.0;
    values.AddAttributeValue({.id = unit.areaId, .type = kDouble, .number = area * factor * factor});
    values.AddAttributeValue({.id = unit.volumeId, .type = kDouble, .number = volume * factor * factor * factor});
}

}  // namespace

void AddFilePropertyAttributeDefs(AttributeDefExtensionData& definitions) {
    for (const PropertyAttribute& attribute : kPropertyAttributes) {
        definitions.AddAttributeDef(
            {.id = attribute.id, .name = attribute.name, .category = attribute.category.name, .type = kText});
    }
    AddMassPropertyAttributeDefs(definitions);
}

void AddFilePropertyAttributes(const FWxSceneDoc* document, RSeRef<RDxComponent> component, UnitTypeEnum lengthUnit,
                               AttributeValueExtensionData& values) {
    if (document == nullptr) return;
    if (const FBxPropertyManager* manager = document->GetFBxPropertyManager(kSharedEmptyPropertySetName)) {
        AddPropertyValues(*manager, values);
    }
    const MassUnit* unit = FindMassUnit(lengthUnit);
    if (component && unit != nullptr) AddMassValues(*document, *component, *unit, values);
}
