/*
 * Turns enumerators into the fixed spellings that stand in record content, with one overload for
 * each enum type. A switch picks a string literal, so the pointer stays valid for the whole run
 * and is not null. A number that matches no case falls out of the switch to one shared fallback.
 * The header's templates for optional values and lists call these overloads for values that are
 * present.
 */
#include "kvx/pmi/EnumNames.h"

namespace PMI3DAExtensionData {
namespace {

// Stands for a number that has no case, such as 2 cast to MeasureQualifierEnum. A value that was
// not set does not come here: the header's template turns it into null instead.
constexpr const char* kUnnamed = "unknown";

}  // namespace

// Names both the length unit of a whole record and the unit of a single measure. "none" is a unit
// value in its own right and differs from the fallback.
const char* NameOf(KVX::UnitTypeEnum value) {
    using enum KVX::UnitTypeEnum;
    // Without a default label, compilers that check switches over enums can report an enumerator
    // that has no case. The same holds for the switches below.
    switch (value) {
        case kNone: return "none";
        case kMetre: return "metre";
        case kCentimetre: return "centimetre";
        case kMillimetre: return "millimetre";
        case kMicron: return "micron";
        case kInch: return "inch";
        case kFoot: return "foot";
        case kYard: return "yard";
        case kMile: return "mile";
        case kRadian: return "radian";
        case kDegree: return "degree";
    }
    return kUnnamed;
}

const char* NameOf(MeasureQualifierEnum value) {
    using enum MeasureQualifierEnum;
    switch (value) {
        case kMaximum: return "maximum";
        case kMinimum: return "minimum";
    }
    return kUnnamed;
}

// MeasureWithTolerance writes this name under "role", while the names of MeasureModifierType2Enum
// go into its "modifiers" list.
const char* NameOf(MeasureModifierType1Enum value) {
    using enum MeasureModifierType1Enum;
    switch (value) {
        case kBasic: return "basic";
        case kReference: return "reference";
    }
    return kUnnamed;
}

const char* NameOf(MeasureModifierType2Enum value) {
    using enum MeasureModifierType2Enum;
    // The numbers have wide gaps (2 is followed by 19), so the names are chosen by enumerator and
    // not by position in a table.
    switch (value) {
        case kSquare: return "square";
        case kStatistical: return "statistical";
        case kAnyCrossSection: return "anyCrossSection";
        case kFreeState: return "freeState";
        case kBetween: return "between";
    }
    return kUnnamed;
}

const char* NameOf(ZoneVarianceEnum value) {
    using enum ZoneVarianceEnum;
    switch (value) {
        // Spelled like the fallback, so a reader of the content cannot tell this enumerator from a
        // number outside the enum.
        case kUnknown: return "unknown";
        case kHole: return "hole";
        case kShaft: return "shaft";
    }
    return kUnnamed;
}

const char* NameOf(DimensionalSizeSubtypeEnum value) {
    using enum DimensionalSizeSubtypeEnum;
    switch (value) {
        case kCurveLength: return "curveLength";
        case kDiameter: return "diameter";
        case kSphericalDiameter: return "sphericalDiameter";
        case kRadius: return "radius";
        case kSphericalRadius: return "sphericalRadius";
    }
    return kUnnamed;
}

// Angular locations inherit this subtype from DimensionalLocation, so the name can appear in their
// records too.
const char* NameOf(LinearDistanceSubtypeEnum value) {
    using enum LinearDistanceSubtypeEnum;
    switch (value) {
        case kLinearDistance: return "linearDistance";
    }
    return kUnnamed;
}

const char* NameOf(AngleRelatorEnum value) {
    using enum AngleRelatorEnum;
    switch (value) {
        case kEqual: return "equal";
        case kLarge: return "large";
        case kSmall: return "small";
    }
    return kUnnamed;
}

const char* NameOf(ToleranceZoneFormEnum value) {
    using enum ToleranceZoneFormEnum;
    switch (value) {
        case kCylindrical: return "cylindrical";
        case kSpherical: return "spherical";
        // A known form that is neither of the two above: 9 gives "other", while 2, which is no
        // enumerator, gives "unknown".
        case kOther: return "other";
    }
    return kUnnamed;
}

// The numbers are not interchangeable with those of DatumRefModifierTypeEnum, although many names
// agree: 4 is "leastMaterial" here but "maximumMaterial" there. Converting between the two has to
// go by name.
const char* NameOf(ToleranceModifierEnum value) {
    using enum ToleranceModifierEnum;
    switch (value) {
        case kAnyCrossSection: return "anyCrossSection";
        case kCommonZone: return "commonZone";
        case kFreeState: return "freeState";
        case kLeastMaterial: return "leastMaterial";
        case kLineElement: return "lineElement";
        case kMajorDiameter: return "majorDiameter";
        case kMaximumMaterial: return "maximumMaterial";
        case kMinorDiameter: return "minorDiameter";
        case kPitchDiameter: return "pitchDiameter";
        case kReciprocity: return "reciprocity";
        case kStatistical: return "statistical";
        case kTangentPlane: return "tangentPlane";
    }
    return kUnnamed;
}

const char* NameOf(DatumRefModifierTypeEnum value) {
    using enum DatumRefModifierTypeEnum;
    switch (value) {
        case kFreeState: return "freeState";
        case kLeastMaterial: return "leastMaterial";
        case kMaximumMaterial: return "maximumMaterial";
        case kPoint: return "point";
        case kLine: return "line";
        case kPlane: return "plane";
        case kOrientation: return "orientation";
        case kAnyCrossSection: return "anyCrossSection";
        case kAnyLongitudinalSection: return "anyLongitudinalSection";
        case kContactingFeature: return "contactingFeature";
        case kDistanceVariable: return "distanceVariable";
        case kMinorDiameter: return "minorDiameter";
        case kMajorDiameter: return "majorDiameter";
        case kPitchDiameter: return "pitchDiameter";
    }
    return kUnnamed;
}

// This enum has no explicit numbers, and its enumerators may be reordered without changing the
// content, since only the names are written. A tolerance always has a characteristic, so its
// record calls this overload directly and not the one for optional values.
const char* NameOf(CharacteristicEnum value) {
    using enum CharacteristicEnum;
    switch (value) {
        case kStraightness: return "straightness";
        case kFlatness: return "flatness";
        case kRoundness: return "roundness";
        case kCylindricity: return "cylindricity";
        case kLineProfile: return "lineProfile";
        case kSurfaceProfile: return "surfaceProfile";
        case kAngularity: return "angularity";
        case kPerpendicularity: return "perpendicularity";
        case kParallelism: return "parallelism";
        case kPosition: return "position";
        case kCoaxiality: return "coaxiality";
        case kSymmetry: return "symmetry";
        case kCircularRunout: return "circularRunout";
        case kTotalRunout: return "totalRunout";
    }
    return kUnnamed;
}

}  // namespace PMI3DAExtensionData
