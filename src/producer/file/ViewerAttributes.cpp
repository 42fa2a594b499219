/*
 * Translates document properties and mass properties into the viewer's numbered attributes. There
 * are two sides: the VelkorFile methods define each attribute with its name, category and type,
 * and AddFilePropertyAttributes supplies the values for one document and component, tied to the
 * definitions by id alone. Both sides walk the same categories and look ids up in the same tables,
 * which keeps them in step. A change to a table therefore changes definitions and values together.
 */
#include "producer/file/ViewerAttributes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "host/document/FBxPropertyManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxMassProperties.h"
#include "host/document/RDxUnitManager.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/RunRegistries.h"
#include "producer/file/VelkorFile.h"

namespace {

using KRZConsumerExtensionData::AttributeDefExtensionData;
using KRZConsumerExtensionData::AttributeValueExtensionData;
using KVX::UnitTypeEnum;
using enum KRZConsumerExtensionData::AttributeValueTypeEnum;

// Stands for a property set in the constant tables, where the FMTID is reached through the
// category's function.
enum class PropertySet { kDocumentSummary = 0, kSummary = 1, kDesignTracking = 2 };
using enum PropertySet;

/// A property set, with the range of ids that the host uses in it.
struct Category {
    const char* name;
    PropertySet set;
    FMTID (*format)();
    // Both ends are included. A row of kAttributes whose property lies outside its category's
    // range would be neither defined nor given a value.
    std::uint32_t firstId;
    std::uint32_t lastId;
};

// In the order of delivery.
constexpr auto kCategories = std::to_array<Category>({
    {"Summary Properties", kSummary, RSePropertyMgr::SummaryInformationFMTID, 2, 19},
    {"Document Summary Properties", kDocumentSummary, RSePropertyMgr::DocumentSummaryInformationFMTID, 2, 14},
    {"Design Tracking Properties", kDesignTracking, RSePropertyMgr::DesignTrackingPropertiesFMTID, 4, 73},
});
constexpr const char* kMassCategory = "Mass Properties";

// The set is part of the key because the ranges overlap: id 14 lies in those of all three
// categories, but feeds "Manager" only in the document summary set.
struct HostProperty {
    PropertySet set;
    std::uint32_t id;

    bool operator==(const HostProperty&) const = default;
};

/// One of the viewer's text attributes, and the property that feeds it.
struct Attribute {
    std::uint32_t index;
    const char* name;
    // Without a source the attribute is never found by property, so "Type of file" gets neither a
    // definition nor a value here.
    std::optional<HostProperty> source;
};

// Named because AttributeText has to treat this attribute differently from the rest.
constexpr std::uint32_t kDesignStateAttribute = 15;

// The indices 1 to 23 share one range of ids with the area and volume ids of kMassUnits, which
// begin at 24, so a new row must not reuse a number from either table.
constexpr auto kAttributes = std::to_array<Attribute>({
    {1, "Project", HostProperty{kDesignTracking, 7}},
    {2, "Cost Center", HostProperty{kDesignTracking, 9}},
    {3, "Checked By", HostProperty{kDesignTracking, 10}},
    {4, "Checked By Date", HostProperty{kDesignTracking, 11}},
    {5, "Eng. Approved By", HostProperty{kDesignTracking, 12}},
    {6, "Eng. Approved By Date", HostProperty{kDesignTracking, 13}},
    {7, "User Status", HostProperty{kDesignTracking, 17}},
    {8, "Web Link", HostProperty{kDesignTracking, 23}},
    {9, "Vendor", HostProperty{kDesignTracking, 30}},
    {10, "Type of file", std::nullopt},
    {11, "File Subtype", HostProperty{kDesignTracking, 32}},
    {12, "Mfg. Approved By", HostProperty{kDesignTracking, 34}},
    {13, "Mfg. Approved By Date", HostProperty{kDesignTracking, 35}},
    {14, "Estimated Cost", HostProperty{kDesignTracking, 36}},
    {kDesignStateAttribute, "Design State", HostProperty{kDesignTracking, 40}},
    {16, "Designer", HostProperty{kDesignTracking, 41}},
    {17, "Engineer", HostProperty{kDesignTracking, 42}},
    {18, "Stock Number", HostProperty{kDesignTracking, 55}},
    {19, "Category", HostProperty{kDocumentSummary, 2}},
    {20, "Manager", HostProperty{kDocumentSummary, 14}},
    {21, "Subject", HostProperty{kSummary, 3}},
    {22, "Keywords", HostProperty{kSummary, 5}},
    {23, "Comments", HostProperty{kSummary, 6}},
});

// A unit has its own pair of attribute ids, because the unit belongs to an attribute's definition
// and is not sent with the value.
struct MassUnit {
    UnitTypeEnum unit;
    const char* name;
    std::uint32_t areaId;
    std::uint32_t volumeId;
};

// For millimetres the area is attribute 27 and the volume 33. A unit without a row gets no mass
// attributes at all.
constexpr std::array kMassUnits{
    MassUnit{.unit = UnitTypeEnum::kInch, .name = "in", .areaId = 24, .volumeId = 30},
    MassUnit{.unit = UnitTypeEnum::kFoot, .name = "ft", .areaId = 25, .volumeId = 31},
    MassUnit{.unit = UnitTypeEnum::kCentimetre, .name = "cm", .areaId = 26, .volumeId = 32},
    MassUnit{.unit = UnitTypeEnum::kMillimetre, .name = "mm", .areaId = 27, .volumeId = 33},
    MassUnit{.unit = UnitTypeEnum::kMetre, .name = "m", .areaId = 28, .volumeId = 34},
    MassUnit{.unit = UnitTypeEnum::kMicron, .name = "micron", .areaId = 29, .volumeId = 35},
};

// Asks for area and volume alone. The mask in the answer tells which of them were computed, and
// AddMassValues checks it.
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

/// Null when no row has the value.
template <typename Table, typename Value, typename Column>
const typename Table::value_type* FindRow(const Table& table, const Value& value, Column column) {
    const auto found = std::ranges::find(table, value, column);
    // The result points into the table, so the table must outlive it; the tables here are
    // constants that last for the whole program.
    return found != table.end() ? &*found : nullptr;
}

// The key is wrapped in an optional to match the type of the source column. Design tracking
// property 40, for example, gives index 15. Without a match `index` is left as it was.
bool MapPropertyToAttributeIndex(PropertySet set, std::uint32_t propertyId, std::uint32_t& index) {
    const Attribute* attribute = FindRow(kAttributes, std::optional(HostProperty{set, propertyId}), &Attribute::source);
    if (attribute != nullptr) index = attribute->index;
    return attribute != nullptr;
}

KVX::UTF8String AttributeIndexToPropertyName(std::uint32_t index) {
    const Attribute* attribute = FindRow(kAttributes, index, &Attribute::index);
    return attribute != nullptr ? attribute->name : "";
}

/// Empty for a unit that the viewer does not know.
KVX::UTF8String UnitName(UnitTypeEnum unit) {
    const MassUnit* row = FindRow(kMassUnits, unit, &MassUnit::unit);
    return row != nullptr ? row->name : "";
}

// `quantity` selects the column to read, so that area and volume share one lookup. `id` is written
// only when the unit has a row.
bool FindMassAttributeId(UnitTypeEnum unit, std::uint32_t MassUnit::*quantity, std::uint32_t& id) {
    const MassUnit* row = FindRow(kMassUnits, unit, &MassUnit::unit);
    if (row != nullptr) id = row->*quantity;
    return row != nullptr;
}

bool LengthUnitToAreaAttributeId(UnitTypeEnum unit, std::uint32_t& id) {
    return FindMassAttributeId(unit, &MassUnit::areaId, id);
}

bool LengthUnitToVolumeAttributeId(UnitTypeEnum unit, std::uint32_t& id) {
    return FindMassAttributeId(unit, &MassUnit::volumeId, id);
}

/// Calls `visit(propertyId, attributeIndex)` for each property of the category that feeds an attribute, by rising id.
void ForEachAttribute(const Category& category, const auto& visit) {
    // The order follows the property ids, not the attribute indices. As the summary set comes
    // first, with its properties 3, 5 and 6, delivery begins with attributes 21, 22 and 23, and
    // attribute 1 comes only after 19 and 20.
    for (std::uint32_t id = category.firstId; id <= category.lastId; ++id) {
        if (std::uint32_t index = 0; MapPropertyToAttributeIndex(category.set, id, index)) visit(id, index);
    }
}

/// Empty without a property.
std::wstring AttributeText(std::uint32_t index, const FBxProperty* property) {
    if (property == nullptr) return {};
    // The design state is held as an integer, while the attribute is defined as text, so the
    // number is turned into its wording.
    if (index == kDesignStateAttribute) return FBxPropertySpecifics::DesignStateIntToString(property->RawDataInt());
    return property->Value();
}

void AddPropertyValues(const FBxPropertyManager& manager, AttributeValueExtensionData& values) {
    for (const Category& category : kCategories) {
        const FBxPropertySet* set = manager.PropertySet(category.format());
        if (set == nullptr) continue;
        ForEachAttribute(category, [&](std::uint32_t propertyId, std::uint32_t index) {
            const std::wstring text = AttributeText(index, set->Property(propertyId));
            // An empty text adds no value, though the attribute stays defined.
            if (!text.empty()) values.AddAttributeValue({.id = index, .type = kText, .text = KVX::UTF8String(text)});
        });
    }
}

// Adds area and volume under the ids of `lengthUnit`, but scales them by the document's current
// length unit. The caller has to pass the unit that matches the document, or number and label will
// disagree.
void AddMassValues(const FWxSceneDoc& document, RDxComponent& component, UnitTypeEnum lengthUnit,
                   AttributeValueExtensionData& values) {
    std::uint32_t areaId = 0;
    std::uint32_t volumeId = 0;
    // Both ids come from the same row, so they are found or missed together, and an unknown unit
    // ends the work before any mass properties are requested.
    if (!LengthUnitToAreaAttributeId(lengthUnit, areaId) || !LengthUnitToVolumeAttributeId(lengthUnit, volumeId))
        return;

    const RSeRef<RDxUnitManager> units = document.GetUnitManager();
    const RSeRef<RDxUnitSimple> length = units->System().CurrentUnitSystem().Length();
    if (!length) return;

    const double factor = length->Convert(RDxUnitContext(units), 1.0);
    const RDxMassProperties mass = component.GetMassProperties(kAreaAndVolume);
    // A quantity that the host did not compute is still delivered, as 0.
    const double area = (mass.mask & RDxMassProperties::kArea) != 0 ? mass.area : 0.0;
    const double volume = (mass.mask & RDxMassProperties::kVolume) != 0 ? mass.volume : 0.0;
    // The factor applies to a length, so area takes it twice and volume three times: with a factor
    // of 10, an area of 2 becomes 200 and a volume of 3 becomes 3000.
    values.AddAttributeValue({.id = areaId, .type = kDouble, .number = area * factor * factor});
    values.AddAttributeValue({.id = volumeId, .type = kDouble, .number = volume * factor * factor * factor});
}

}  // namespace

void VelkorFile::AddFilePropertyAttributeDefs(AttributeDefExtensionData& definitions) {
    for (const Category& category : kCategories) {
        // Definitions do not depend on any document, so an attribute is defined even if no
        // document has a value for it.
        ForEachAttribute(category, [&](std::uint32_t /*propertyId*/, std::uint32_t index) {
            definitions.AddAttributeDef(
                {.id = index, .name = AttributeIndexToPropertyName(index), .category = category.name, .type = kText});
        });
    }
    AddMassPropertyAttributeDefs(definitions);
}

void VelkorFile::AddMassPropertyAttributeDefs(AttributeDefExtensionData& definitions) {
    // For millimetres this defines attribute 27 in "mm^2" and 33 in "mm^3". Repeats are not
    // filtered here: a unit listed twice is defined twice.
    for (const UnitTypeEnum unit : DocumentLengthUnits()) {
        if (std::uint32_t id = 0; LengthUnitToAreaAttributeId(unit, id)) {
            definitions.AddAttributeDef({id, "Area", kMassCategory, kDouble, UnitName(unit) + "^2"});
        }
        if (std::uint32_t id = 0; LengthUnitToVolumeAttributeId(unit, id)) {
            definitions.AddAttributeDef({id, "Volume", kMassCategory, kDouble, UnitName(unit) + "^3"});
        }
    }
}

void AddFilePropertyAttributes(const FWxSceneDoc* document, const RSeRefBase& component, UnitTypeEnum lengthUnit,
                               AttributeValueExtensionData& values) {
    if (document == nullptr) return;
    // Without a property manager the texts are skipped, but the mass values below can still be
    // added.
    if (const FBxPropertyManager* manager = document->GetFBxPropertyManager(kSharedEmptyPropertySetName)) {
        AddPropertyValues(*manager, values);
    }
    // The cast gives nothing for a handle that does not hold an RDxComponent, and the mass values
    // are then left out.
    if (const auto model = RSeRefCast<RDxComponent>(component)) AddMassValues(*document, *model, lengthUnit, values);
}
