/*
 * Builds change keys by appending text to one growing string, which Seal completes with the
 * extension-data keys and replaces by a digest. Small appenders turn single values into text, and
 * the object-level ones call them in a set sequence: a geometry's key runs through name, units,
 * transform, tolerances, visibility and styles. Adding, dropping or moving a call therefore alters
 * the keys of objects that have not changed. The version matters in AppendObjectKey and in the
 * extension-data queries; the other functions pass it on or ignore it.
 */
#include "producer/core/ChangeKeyUtil.h"

#include <array>
#include <cmath>
#include <limits>
#include <variant>

#include "kvx/api/FileProperties.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IAssemblyFeatureOverride.h"
#include "kvx/api/IGeometricSet.h"
#include "kvx/api/IPart.h"
#include "kvx/api/ISubEntityStyles.h"
#include "kvx/api/MathUtil.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/INamedFile.h"

namespace ChangeKeyUtil {
namespace {

// These overloads let std::visit choose by the type that a custom property holds. Those that take
// a const reference also fit the callback of AppendAnswer, which is how the creation time gets its
// text.
void AppendValue(KVX::UTF8String& key, const KVX::UTF16String& text) { AppendUTF16(key, text); }
void AppendValue(KVX::UTF8String& key, int value) { AppendInt(key, value); }
void AppendValue(KVX::UTF8String& key, double value) { AppendDouble(key, value); }
void AppendValue(KVX::UTF8String& key, bool value) { AppendBool(key, value); }
void AppendValue(KVX::UTF8String& key, const KVX::Time& time) { key += time.ToString(); }
// Converts first, so that a std::tm and the equal KVX::Time give the same text.
void AppendValue(KVX::UTF8String& key, const std::tm& date) { AppendValue(key, KVX::Time(date)); }

// Pointers to the count and child methods let one loop serve parents that share no interface for
// their children.
template <typename Parent>
void AppendChildIds(KVX::UTF8String& key, Parent* parent, auto count, auto childAt) {
    if (parent == nullptr) return;
    KVX::IdSet ids;
    // Repeats may enter unchecked, because the std::set in AppendSortedIds drops them.
    for (std::size_t i = 0; i < (parent->*count)(); ++i) ids.AddWithoutUniquenessCheck((parent->*childAt)(i).Id());
    AppendSortedIds(key, ids);
}

}  // namespace

void AppendText(KVX::UTF8String& key, const KVX::UTF8String& text) { key += text; }

void AppendUTF16(KVX::UTF8String& key, const KVX::UTF16String& text) { key += KVX::UTF8String(text); }

void AppendInt(KVX::UTF8String& key, int value) { key += KVX::StringUtil::FromInt(value, "%d"); }

void AppendULong(KVX::UTF8String& key, std::uint64_t value) { key += KVX::StringUtil::FromUnsignedlong(value, "%lu"); }

void AppendDouble(KVX::UTF8String& key, double value) {
    // Moving away from zero makes a value that lies on a rounding boundary round the same way in spite of noise.
    if (std::abs(value) >= std::numeric_limits<double>::epsilon()) {
        value += std::copysign(KVX::MathUtil::kZEROTOLERANCE, value);
    }
    // Zero skips the step above and reads "0.000000". A change that alters none of the six
    // decimals leaves the key as it was.
    key += KVX::StringUtil::FromDouble(value, "%.6f");
}

void AppendBool(KVX::UTF8String& key, bool value) { key += value ? "1" : "0"; }

// The components 255, 0, 0 and 255 read "25500255".
void AppendColor(KVX::UTF8String& key, const KVX::Color& color) {
    for (const int component : {color.Red(), color.Green(), color.Blue(), color.Alpha()}) AppendInt(key, component);
}

void AppendMatrix(KVX::UTF8String& key, const KVX::Matrix3d& matrix) {
    // Goes row by row; walking the columns first would change the key of a matrix that is not
    // symmetric.
    for (std::size_t row = 0; row < KVX::Matrix3d::RowDimension(); ++row) {
        for (std::size_t column = 0; column < KVX::Matrix3d::ColDimension(); ++column) {
            AppendDouble(key, matrix.Element(row, column));
        }
    }
}

// Order counts here: "A", "B" and "B", "A" give different text, as an occurrence path needs.
void AppendIdSet(KVX::UTF8String& key, const KVX::IdSet& ids) {
    for (const auto& id : ids) key += id;
}

void AppendSortedIds(KVX::UTF8String& key, const KVX::IdSet& ids) {
    // The set sorts and drops repeats: "B", "A", "B" become "AB", so the order in which a parent
    // lists its children does not reach the key.
    SortedIds sorted;
    InsertIdsSorted(ids, sorted);
    for (const auto& id : sorted) key += id;
}

// Adds to what `sorted` already holds, so several sets can be merged before they are written.
void InsertIdsSorted(const KVX::IdSet& ids, SortedIds& sorted) { sorted.insert(ids.begin(), ids.end()); }

void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IFile* parent) {
    AppendChildIds(key, parent, &KVX::IFile::ChildCount, &KVX::IFile::ChildId);
}

void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IAssembly* parent) {
    AppendChildIds(key, parent, &KVX::IAssembly::ChildCount, &KVX::IAssembly::Child);
}

void AppendSortedChildIds(KVX::UTF8String& key, KVX::IPart* parent) {
    AppendChildIds(key, parent, &KVX::IPart::ChildCount, &KVX::IPart::Child);
}

void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IGeometricSet* parent) {
    AppendChildIds(key, parent, &KVX::IGeometricSet::ChildCount, &KVX::IGeometricSet::ChildId);
}

void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IAssemblyFeatureOverride* parent) {
    AppendChildIds(key, parent, &KVX::IAssemblyFeatureOverride::BodyCount, &KVX::IAssemblyFeatureOverride::Body);
}

void AppendFileProperties(KVX::UTF8String& key, const KVX::FileProperties* properties) {
    using Properties = KVX::FileProperties;
    // The order of this table is the order of the texts in the key. A missing text still leaves
    // its marker, so title "X" without an author begins "X#", and author "X" without a title
    // begins "#X".
    constexpr std::array kTexts{
        &Properties::Title,
        &Properties::Author,
        &Properties::Company,
        &Properties::DesignTrackingText29,
        &Properties::AuthoringApplication,
        &Properties::DesignTrackingText5,
        &Properties::RevisionNumber,
        &Properties::Preprocessor,
    };

    // Null properties append nothing, whereas properties that specify none of the fixed values
    // append eleven markers: eight for the texts, one for the time and two for the units.
    if (properties == nullptr) return;
    for (const auto text : kTexts) AppendAnswer(key, *properties, text, AppendUTF16);
    AppendAnswer(key, *properties, &Properties::CreationTime, AppendValue);
    AppendAnswer(key, *properties, &Properties::MassUnit, AppendCode);
    AppendAnswer(key, *properties, &Properties::TimeUnit, AppendCode);
    for (std::size_t i = 0, count = properties->CustomPropertyCount(); i < count; ++i) {
        // Unlike the fixed values above, an unspecified custom property leaves no marker. Of a
        // specified one, only the value is written.
        if (KVX::CustomProperty property; KVX::IsSpecified(properties->CustomPropertyAt(i, property))) {
            // A type added to the property's variant needs an AppendValue overload that accepts
            // it, or this visitor no longer compiles.
            std::visit([&key](const auto& value) { AppendValue(key, value); }, property.Value());
        }
    }
}

void AppendTransformKey(const KVX::ITransformable* object, KVX::UTF8String& key, Version /*version*/) {
    // An object without a transform adds nothing, so its key differs from that of one with an
    // identity matrix, which writes out all its elements.
    if (object != nullptr && object->Transform() != nullptr) AppendMatrix(key, *object->Transform());
}

void AppendUnitKey(const KVX::IUnit* object, KVX::UTF8String& key, Version /*version*/) {
    if (object == nullptr) return;
    AppendAnswer(key, *object, &KVX::IUnit::LengthUnit, AppendCode);
    AppendAnswer(key, *object, &KVX::IUnit::DisplayAngleUnit, AppendCode);
    AppendAnswer(key, *object, &KVX::IUnit::DisplayLengthUnit, AppendCode);
}

// The version decides which name counts and whether its case does. For a file named "Part.X" with
// the label "Housing", version 1 writes "Part.X", version 2 "part.x" and later ones "housing".
// Objects that are no INamedFile go by their label in every version.
void AppendObjectKey(const KVX::IObject* object, KVX::UTF8String& key, Version version) {
    if (object == nullptr) return;
    const bool filesGoByName = version == Version::kVersion1 || version == Version::kVersion2;
    // INamedFile has no base in common with the framework's interfaces, so only a dynamic cast can
    // tell whether the object implements it too. Null selects the label below.
    const auto* file = filesGoByName ? dynamic_cast<const INamedFile*>(object) : nullptr;
    KVX::UTF16String name = file != nullptr ? file->FileName() : object->Label();
    if (version != Version::kVersion1) name.ToLower();
    AppendUTF16(key, name);
}

void AppendAttributeSetsKey(const KVX::IAttributeSets* object, KVX::UTF8String& key, Version /*version*/) {
    if (object == nullptr) return;
    // Each set is sorted on its own, and the sets keep this sequence: style "D" and layer "A" read
    // "DA", not "AD".
    for (const KVX::IdSet& ids :
         {object->StyleSet(), object->TextureSet(), object->LayerSet(), object->GroupSet(), object->LODSet()}) {
        AppendSortedIds(key, ids);
    }
}

void AppendGeometryKey(const KVX::IGeometry* object, KVX::UTF8String& key, Version version) {
    if (object == nullptr) return;
    AppendObjectKey(object, key, version);
    AppendUnitKey(object, key, version);
    AppendTransformKey(object, key, version);
    AppendDouble(key, object->AngularTolerance());
    AppendDouble(key, object->LinearTolerance());
    AppendDouble(key, object->ParamTolerance());
    AppendBool(key, object->IsVisible());
    AppendBool(key, object->IsNetVisible());
    // Styles keep their stored order here, unlike the style set of a component, so rearranging
    // them changes the geometry's key.
    AppendIdSet(key, object->Styles());
}

void AppendComponentKey(KVX::IComponent* object, KVX::UTF8String& key, Version version) {
    if (object == nullptr) return;
    AppendObjectKey(object, key, version);
    AppendUnitKey(object, key, version);
    AppendAttributeSetsKey(object, key, version);
    AppendSortedIds(key, object->ConfigurationSet());
    AppendFileProperties(key, object->FileProperties());
}

void AppendSubEntityStylesKey(const KVX::ISubEntityStyles* object, KVX::UTF8String& key, Version /*version*/) {
    if (object == nullptr || object->StylesMap() == nullptr) return;
    // Each sub-entity's id precedes its styles, so moving style "S" from "f1" to "f2" turns
    // "f1Sf2" into "f1f2S". The entries follow the map's own iteration order.
    for (const auto& [subEntityId, styles] : *object->StylesMap()) {
        key += subEntityId;
        AppendIdSet(key, styles);
    }
}

void AppendAssemblyFeatureOverrideKey(const KVX::IAssemblyFeatureOverride* object, KVX::UTF8String& key,
                                      Version version) {
    if (object == nullptr) return;
    AppendObjectKey(object, key, version);
    // The count includes repeats that the sorted ids drop: bodies "B", "A", "B" read "3AB", and
    // "B", "A" read "2AB".
    AppendULong(key, object->BodyCount());
    AppendSortedChildIds(key, object);
    AppendBool(key, object->IsVisible());
    for (const KVX::IdSet& path : object->OccurrencePaths()) AppendIdSet(key, path);
}

void AppendExtensionDataKeys(KVX::IObject* object, KVX::UTF8String& key, Version version) {
    const VelkorProducerImplBase* run = GetCurrentProducerImpl();
    // Without a current run there is no list of requested types, so nothing is added. Within one,
    // the same object can get another key when the consumer asks for other types.
    if (object == nullptr || run == nullptr) return;

    KVX::IdSet typeIds;
    run->GetExtensionTypeIds(typeIds);
    for (const auto& typeId : typeIds) {
        KVX::UTF8String dataKey;
        // Types for which the object specifies no key are passed over without a marker.
        if (KVX::IsSpecified(object->ExtensionDataChangeKeyByTypeId(typeId, version, dataKey))) key += dataKey;
    }
}

// Call this once, after all other pieces are in. A second call would hash the digest itself, and
// text appended later would stand unhashed behind it.
void Seal(KVX::IObject* object, KVX::UTF8String& key, Version version) {
    AppendExtensionDataKeys(object, key, version);
    key = KVX::StringUtil::AStringToSHA1(key);
}

}  // namespace ChangeKeyUtil
