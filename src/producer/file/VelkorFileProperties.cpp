/*
 * Answers a framework's questions about a document by looking properties up in the host's property
 * sets. The single-text getters go through ReadText, which finds a property by its set's format
 * and its id, so a missing set and a missing property look the same to the caller. Custom
 * properties are offered as one flat index that runs over several sets, and the count and the
 * lookup walk the same sets in the same order so that the indices agree. The object keeps a plain
 * pointer to the property manager, which must outlive it, and its own copy of the view
 * orientation.
 */
#include "producer/file/VelkorFileProperties.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "host/document/FBxPropertyManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/store/UTxProduct.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/file/FileTimes.h"

namespace {

using RSePropertyMgr::DesignTrackingControlFMTID;
using RSePropertyMgr::DesignTrackingPropertiesFMTID;
using RSePropertyMgr::DocumentSummaryInformationFMTID;
using RSePropertyMgr::SummaryInformationFMTID;
using RSePropertyMgr::UserDefinedPropertiesFMTID;

// In the summary set.
constexpr std::uint32_t kTitleId = 2;
// An id has a meaning only together with its set: 4 is the author here, but the creation time in
// the design tracking set.
constexpr std::uint32_t kAuthorId = 4;
constexpr std::uint32_t kRevisionNumberId = 9;
// In the document summary set.
constexpr std::uint32_t kCompanyId = 15;
// In the design tracking set.
constexpr std::uint32_t kCreationTimeId = 4;
constexpr std::uint32_t kPartNumberId = 5;
constexpr std::uint32_t kDescriptionId = 29;
constexpr std::uint32_t kAuthorityId = 43;

// One property set that can be delivered as custom properties. It holds a function instead of the
// FMTID itself, so the table below can be constant while the identifier is fetched at each lookup.
struct CustomSet {
    FMTID (*format)();
    /// A standard property is named by this prefix and its id. Null for the user's set, whose properties have names.
    const char* prefix;
};

// The order fixes the flat index of each custom property. The user's set must stay last, because
// DeliveredSets picks it by position.
constexpr std::array kCustomSets{
    CustomSet{.format = SummaryInformationFMTID, .prefix = "__%SI_"},
    CustomSet{.format = DocumentSummaryInformationFMTID, .prefix = "__%DS_"},
    CustomSet{.format = DesignTrackingPropertiesFMTID, .prefix = "__%DT_"},
    CustomSet{.format = DesignTrackingControlFMTID, .prefix = "__%DC_"},
    CustomSet{.format = UserDefinedPropertiesFMTID, .prefix = nullptr},
};

/// Null when the document lacks the property or its whole set.
const FBxProperty* FindProperty(const FBxPropertyManager& manager, const FMTID& format, std::uint32_t id) {
    const FBxPropertySet* set = manager.PropertySet(format);
    return set != nullptr ? set->Property(id) : nullptr;
}

std::span<const CustomSet> DeliveredSets() {
    const std::span<const CustomSet> all = kCustomSets;
    // The option is read anew on every call, so an index from CustomPropertyCount fits
    // CustomPropertyAt only while the option stays the same. Without the option the span holds
    // just the last row, the user's set.
    return CurrentOptions().GetIncludeAllProperties() ? all : all.last(1);
}

// A property with id 5 in the design tracking set is named "__%DT_5". The prefix is joined on
// after the number has been formatted, so its percent sign is not taken for a format specifier.
KVX::UTF16String CustomName(const CustomSet& set, const FBxProperty& property) {
    if (set.prefix == nullptr) return KVX::UTF16String(property.InternalName());
    return KVX::UTF16String(set.prefix + KVX::StringUtil::FromUnsignedlong(property.PropID(), "%lu"));
}

// Converts by the stored type. Empty properties, blobs and thumbnails have no value to deliver,
// formulas and parameter links give the text of their formula and not a computed result, and types
// without a case of their own are delivered as strings.
std::optional<KVX::CustomProperty::Variant> CustomValue(const FBxProperty& property) {
    using enum FBxProperty::ValueType;
    switch (property.PropertyValueType()) {
        case kEmpty:
        case kBlob:
        case kThumbnail: return std::nullopt;
        case kInt: return property.RawDataInt();
        case kDouble: return property.RawDataDouble();
        case kBool: return property.RawDataBool();
        case kFileTime: return FileTimeToCalendar(property.RawDataFileTime());
        case kFormula:
        case kParameterLink: return KVX::UTF16String(property.Formula());
        default: return KVX::UTF16String(property.RawDataStringGet());
    }
}

// Writes to `property` only when there is both a name and a value; otherwise it is left as it was.
KVX::IsValueSpecifiedEnum FillCustomProperty(const CustomSet& set, const FBxProperty& source,
                                             KVX::CustomProperty& property) {
    KVX::UTF16String name = CustomName(set, source);
    auto value = CustomValue(source);
    if (name.IsEmpty() || !value) return KVX::kNotSpecified;
    property.SetProperty(std::move(name), std::move(*value));
    return KVX::kSpecified;
}

KVX::Vector ToVector(const OxGeVector3d& vector) { return {.x = vector.x, .y = vector.y, .z = vector.z}; }

}  // namespace

std::unique_ptr<VelkorFileProperties> VelkorFileProperties::Create(const FWxSceneDoc* document) {
    if (document == nullptr) return nullptr;
    const FBxPropertyManager* manager = document->GetFBxPropertyManager(kSharedEmptyPropertySetName);
    if (manager == nullptr) return nullptr;
    return std::make_unique<VelkorFileProperties>(*manager, document->GetViewOrientation());
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::Title(KVX::UTF16String& text) const {
    ReadText(SummaryInformationFMTID(), kTitleId, text);
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::Author(KVX::UTF16String& text) const {
    return ReadText(SummaryInformationFMTID(), kAuthorId, text);
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::Company(KVX::UTF16String& text) const {
    return ReadText(DocumentSummaryInformationFMTID(), kCompanyId, text);
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::DesignTrackingText29(KVX::UTF16String& text) const {
    return ReadText(DesignTrackingPropertiesFMTID(), kDescriptionId, text);
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::AuthoringApplication(KVX::UTF16String& text) const {
    // Describes the running host, not the document: the property manager is not consulted.
    text = KVX::UTF16String(FWxQualifierIsVelkorAmbra::Instance()
                                ? UTxUtil::GetCompanyName() + L" " + UTxUtil::GetProductName()
                                : UTxUtil::GetEmbeddedProductName());
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::DesignTrackingText5(KVX::UTF16String& text) const {
    return ReadText(DesignTrackingPropertiesFMTID(), kPartNumberId, text);
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::RevisionNumber(KVX::UTF16String& text) const {
    return ReadText(SummaryInformationFMTID(), kRevisionNumberId, text);
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::CreationTime(KVX::Time& time) const {
    const FBxProperty* property = FindProperty(*manager_, DesignTrackingPropertiesFMTID(), kCreationTimeId);
    // The raw time is read only once the property is known to exist. A time that FileTimeToKVXTime
    // rejects is reported just like a missing property.
    return KVX::SpecifiedIf(property != nullptr && FileTimeToKVXTime(property->RawDataFileTime(), time));
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::DesignTrackingText43(KVX::UTF16String& text) const {
    return ReadText(DesignTrackingPropertiesFMTID(), kAuthorityId, text);
}

// Counts what the sets hold, including properties that CustomPropertyAt then reports as not
// specified, such as blobs. Callers must therefore expect gaps below the count.
std::size_t VelkorFileProperties::CustomPropertyCount() const {
    std::size_t count = 0;
    for (const CustomSet& delivered : DeliveredSets()) {
        if (const FBxPropertySet* set = manager_->PropertySet(delivered.format())) count += set->Properties();
    }
    return count;
}

// Turns the flat index into a set and a position in it. With sets of 3 and 4 properties, index 5
// is not below 3, becomes 2, and picks the third property of the second set. An absent set takes
// up no indices, as in CustomPropertyCount, and an index past the end is not specified.
KVX::IsValueSpecifiedEnum VelkorFileProperties::CustomPropertyAt(std::size_t index,
                                                                 KVX::CustomProperty& property) const {
    for (const CustomSet& delivered : DeliveredSets()) {
        const FBxPropertySet* set = manager_->PropertySet(delivered.format());
        if (set == nullptr) continue;
        if (index < set->Properties()) {
            return FillCustomProperty(delivered, *set->PropertyByIndex(static_cast<std::uint32_t>(index)), property);
        }
        // Cannot wrap below zero, since the test above has shown that the index is at least the
        // size of this set.
        index -= set->Properties();
    }
    return KVX::kNotSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::ViewData(KVX::ViewData& data) const {
    data.SetUpVector(ToVector(orientation_.GetViewCubeUpVector()));
    // The host's front vector is where the viewer looks; the framework's is where the model faces.
    data.SetFrontVector(ToVector(-orientation_.GetViewCubeFrontVector()));
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFileProperties::ReadText(const FMTID& format, std::uint32_t id,
                                                         KVX::UTF16String& text) const {
    const FBxProperty* property = FindProperty(*manager_, format, id);
    // A missing property leaves `text` untouched, which Title relies on.
    return property != nullptr ? KVX::Specify(text, KVX::UTF16String(property->Value())) : KVX::kNotSpecified;
}
