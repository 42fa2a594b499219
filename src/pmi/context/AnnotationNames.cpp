/*
 * Turns an annotation type into a kind and the kind into a display name, which AnnotationNames
 * then makes unique within one part.
 */
#include "pmi/context/AnnotationNames.h"

#include <array>
#include <cstddef>

#include "producer/core/Mapping.h"

namespace {

// The values are positions in kAnnotationKindNames, so a new kind needs its name at the same place
// there. A name inserted in the middle without a matching change here would shift the names of the
// kinds after it.
enum class AnnotationKind : std::size_t {
    kNote = 0,
    kLinearDimension = 1,
    kAngularDimension = 2,
    kDiameterDimension = 3,
    kRadialDimension = 4,
    kGeneralDimension = 5,
    kGeneralTolerance = 6,
    kProfileOfSurface = 7,
    kWeldSymbol = 8,
    kDatum = 9,
    kLabel = 10,
    kGeneralNote = 11,
};

constexpr std::array kAnnotationKindNames{
    u"note",
    u"linear dimension",
    u"angular dimension",
    u"diameter dimension",
    u"radial dimension",
    u"general dimension",
    u"general tolerance",
    u"profile of surface",
    u"weld symbol",
    u"datum",
    u"label",
    u"general note",
};

// Types without a row fall back to the note in KindNameForType, so a forgotten row shows up as a
// plain "note" and not as an error.
constexpr Mapping<DUx3daType, AnnotationKind> kAnnotationTypeToKind[] = {
    {DUx3daType::kLinearDimension, AnnotationKind::kLinearDimension},
    {DUx3daType::kAngularDimension, AnnotationKind::kAngularDimension},
    {DUx3daType::kDiameterDimension, AnnotationKind::kDiameterDimension},
    {DUx3daType::kRadialDimension, AnnotationKind::kRadialDimension},
    {DUx3daType::kFeatureControlFrame, AnnotationKind::kGeneralTolerance},
    {DUx3daType::kSurfaceProfile, AnnotationKind::kProfileOfSurface},
    {DUx3daType::kWeldSymbol, AnnotationKind::kWeldSymbol},
    {DUx3daType::kDatumIdentifier, AnnotationKind::kDatum},
    {DUx3daType::kLabel, AnnotationKind::kLabel},
    {DUx3daType::kGeneralNote, AnnotationKind::kGeneralNote},
};

// With at(), a kind that has no name in the array throws std::out_of_range and does not read past
// the end.
KVX::UTF16String KindName(AnnotationKind kind) { return kAnnotationKindNames.at(static_cast<std::size_t>(kind)); }

}  // namespace

KVX::UTF16String KindNameForType(DUx3daType type) {
    // kFeatureControlFrame maps to kGeneralTolerance, position 6, and so reads "general
    // tolerance"; kHoleNote has no row and reads "note".
    return KindName(Map(kAnnotationTypeToKind, type).value_or(AnnotationKind::kNote));
}

AnnotationNames::AnnotationNames() {
    names_.SetDelimiter({});
    // Using up the bare names is what gives the first annotation of each kind a suffix.
    for (const char16_t* name : kAnnotationKindNames) names_.MakeUniqueName(name);
}
