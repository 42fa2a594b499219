/*
 * Translates the contents of one frame row into the framework's terms: the class of the tolerance,
 * its zone form, its modifiers and its measures. Symbols and characteristics are looked up in
 * constant tables, and a missing entry leads to an empty result or a stated fallback. The
 * functions share no changing state; a caller makes the tolerance first and then has the row's
 * values applied to it.
 */
#include "pmi/semantic/ToleranceRow.h"

#include <numbers>

#include "kvx/api/UnitUtil.h"
#include "pmi/semantic/MakeMeasure.h"
#include "producer/core/Mapping.h"

namespace pmi = PMI3DAExtensionData;

namespace {

// Keeps the factory and the label together, so that one lookup by characteristic serves both
// MakeTolerance and CharacteristicName.
struct ToleranceClass {
    std::unique_ptr<pmi::GeometricTolerance> (*make)();
    const char16_t* name;
};

template <typename Tolerance>
constexpr ToleranceClass ClassOf(const char16_t* name) {
    // A lambda without captures turns into a plain function pointer, which lets the whole table be
    // constexpr.
    return {[]() -> std::unique_ptr<pmi::GeometricTolerance> { return std::make_unique<Tolerance>(); }, name};
}

// The two runouts stand apart because each serves two characteristics, the plain and the filled
// one, which must give the same class and label.
constexpr ToleranceClass kCircularRunout = ClassOf<pmi::CircularRunoutTolerance>(u"circular runout");
constexpr ToleranceClass kTotalRunout = ClassOf<pmi::TotalRunoutTolerance>(u"total runout");

// A characteristic without an entry gives no tolerance, and its label falls back to "general
// tolerance".
constexpr Mapping<DUxCharacteristic, ToleranceClass> kToleranceClasses[] = {
    {DUxCharacteristic::kStraightness, ClassOf<pmi::StraightnessTolerance>(u"straightness")},
    {DUxCharacteristic::kFlatness, ClassOf<pmi::FlatnessTolerance>(u"flatness")},
    {DUxCharacteristic::kCircularity, ClassOf<pmi::RoundnessTolerance>(u"circularity")},
    {DUxCharacteristic::kProfileOfLine, ClassOf<pmi::LineProfileTolerance>(u"profile of line")},
    {DUxCharacteristic::kProfileOfSurface, ClassOf<pmi::SurfaceProfileTolerance>(u"profile of surface")},
    {DUxCharacteristic::kAngularity, ClassOf<pmi::AngularityTolerance>(u"angularity")},
    {DUxCharacteristic::kPerpendicularity, ClassOf<pmi::PerpendicularityTolerance>(u"perpendicularity")},
    {DUxCharacteristic::kParallelism, ClassOf<pmi::ParallelismTolerance>(u"parallelism")},
    {DUxCharacteristic::kPosition, ClassOf<pmi::PositionTolerance>(u"position")},
    {DUxCharacteristic::kConcentricity, ClassOf<pmi::CoaxialityTolerance>(u"concentricity")},
    {DUxCharacteristic::kCircularRunout, kCircularRunout},
    {DUxCharacteristic::kSymmetry, ClassOf<pmi::SymmetryTolerance>(u"symmetry")},
    {DUxCharacteristic::kTotalRunout, kTotalRunout},
    {DUxCharacteristic::kCylindricity, ClassOf<pmi::CylindricityTolerance>(u"cylindricity")},
    {DUxCharacteristic::kCircularRunoutFilled, kCircularRunout},
    {DUxCharacteristic::kTotalRunoutFilled, kTotalRunout},
};

using Modifier = pmi::ToleranceModifierEnum;
using DatumModifier = pmi::DatumRefModifierTypeEnum;

// Prefixes that are not listed become kOther when the row is applied.
constexpr Mapping<DUxGDTSymbol, pmi::ToleranceZoneFormEnum> kZoneForms[] = {
    {DUxGDTSymbol::kDiameter, pmi::ToleranceZoneFormEnum::kCylindrical},
    {DUxGDTSymbol::kSphericalDiameter, pmi::ToleranceZoneFormEnum::kSpherical},
};

constexpr Mapping<DUxGDTSymbol, Modifier> kModifiers[] = {
    {DUxGDTSymbol::kLeastMaterial, Modifier::kLeastMaterial},
    {DUxGDTSymbol::kMaximumMaterial, Modifier::kMaximumMaterial},
    {DUxGDTSymbol::kTangentPlane, Modifier::kTangentPlane},
    {DUxGDTSymbol::kFreeState, Modifier::kFreeState},
    {DUxGDTSymbol::kStatistical, Modifier::kStatistical},
    {DUxGDTSymbol::kReciprocity, Modifier::kReciprocity},
    {DUxGDTSymbol::kCommonZone, Modifier::kCommonZone},
    {DUxGDTSymbol::kMinorDiameter, Modifier::kMinorDiameter},
    {DUxGDTSymbol::kMajorDiameter, Modifier::kMajorDiameter},
    {DUxGDTSymbol::kPitchDiameter, Modifier::kPitchDiameter},
    {DUxGDTSymbol::kLineElement, Modifier::kLineElement},
    {DUxGDTSymbol::kAnyCrossSection, Modifier::kAnyCrossSection},
};

// Separate from the table above, since the two sets only overlap: a tangent plane modifies a
// tolerance but not a datum, and a contacting feature the reverse.
constexpr Mapping<DUxGDTSymbol, DatumModifier> kDatumModifiers[] = {
    {DUxGDTSymbol::kLeastMaterial, DatumModifier::kLeastMaterial},
    {DUxGDTSymbol::kMaximumMaterial, DatumModifier::kMaximumMaterial},
    {DUxGDTSymbol::kFreeState, DatumModifier::kFreeState},
    {DUxGDTSymbol::kMinorDiameter, DatumModifier::kMinorDiameter},
    {DUxGDTSymbol::kMajorDiameter, DatumModifier::kMajorDiameter},
    {DUxGDTSymbol::kPitchDiameter, DatumModifier::kPitchDiameter},
    {DUxGDTSymbol::kAnyCrossSection, DatumModifier::kAnyCrossSection},
    {DUxGDTSymbol::kAnyLongitudinalSection, DatumModifier::kAnyLongitudinalSection},
    {DUxGDTSymbol::kContactingFeature, DatumModifier::kContactingFeature},
    {DUxGDTSymbol::kDistanceVariable, DatumModifier::kDistanceVariable},
    {DUxGDTSymbol::kPoint, DatumModifier::kPoint},
    {DUxGDTSymbol::kStraightLine, DatumModifier::kLine},
    {DUxGDTSymbol::kPlane, DatumModifier::kPlane},
    {DUxGDTSymbol::kOrientationOnly, DatumModifier::kOrientation},
};

void AddModifiers(const DUx3daGDTLine& row, pmi::GeometricTolerance& tolerance) {
    // A symbol that is no known modifier leaves this empty, and nothing is added for it.
    const auto materialCondition = Map(kModifiers, row.GetToleranceMaterialCondition());
    if (materialCondition) tolerance.AddModifier(*materialCondition);

    // These three have a switch of their own, and can also stand in the place of the material condition.
    const auto addOnce = [&](bool switchedOn, Modifier modifier) {
        // An empty condition differs from every modifier, so the switch alone then adds it. With
        // free state both as the condition and as a switch, the modifier is added once.
        if (switchedOn && materialCondition != modifier) tolerance.AddModifier(modifier);
    };
    addOnce(row.GetIsFreeStateMod(), Modifier::kFreeState);
    addOnce(row.GetIsTangentPlaneMod(), Modifier::kTangentPlane);
    addOnce(row.GetIsStatisticalMod(), Modifier::kStatistical);
}

}  // namespace

std::unique_ptr<pmi::GeometricTolerance> MakeTolerance(DUxCharacteristic characteristic) {
    const auto toleranceClass = Map(kToleranceClasses, characteristic);
    // Each call makes a new object, which belongs to the caller.
    return toleranceClass ? toleranceClass->make() : nullptr;
}

KVX::UTF16String CharacteristicName(DUxCharacteristic characteristic) {
    const auto toleranceClass = Map(kToleranceClasses, characteristic);
    return toleranceClass ? toleranceClass->name : u"general tolerance";
}

void ApplyLineValues(const DUx3daGDTLine& row, const ToleranceFormat& format, pmi::GeometricTolerance& tolerance) {
    // Without a prefix the zone form is left untouched, which differs from kOther, the form for a
    // prefix that is not in the table.
    if (const DUxGDTSymbol prefix = row.GetTolerancePrefix(); prefix != DUxGDTSymbol::kNone) {
        tolerance.SetToleranceZoneForm(Map(kZoneForms, prefix).value_or(pmi::ToleranceZoneFormEnum::kOther));
    }
    AddModifiers(row, tolerance);

    // Magnitude and displacement share the frame's unit and the row's precision. A model length of
    // 0.01 in millimetres with two decimals becomes 0.1 with the format "x.2", or "X.2" when the
    // leading zero is hidden.
    const auto measureOf = [&](const RDxReal& value) {
        return MakeMeasure(ToMeasureUnit(value.GetValue(), format.unit), format.unit, row.GetTolerancePrecision(),
                           format.showLeadingZero);
    };
    // A row without a value leaves the magnitude unset rather than zero.
    if (const auto magnitude = row.GetTolerance()) tolerance.SetMagnitude(measureOf(*magnitude));
    // The value alone is not enough: it is left out while the row's switch for unequal disposition
    // is off.
    if (const auto displacement = row.GetUnequallyDisposedValue(); displacement && row.GetIsUnequalDispMod()) {
        tolerance.SetDisplacement(measureOf(*displacement));
    }
}

double ToMeasureUnit(double value, KVX::UnitTypeEnum unit) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    // Model lengths are in centimetres and the factor is the number of centimetres in one unit,
    // hence the division: 2.54 becomes 1 inch, and 0.05 becomes 0.5 mm.
    if (KVX::UnitUtil::IsLengthUnit(unit)) return value / KVX::UnitUtil::ScaleFactorToCM(unit);
    // Model angles are in radians, so pi / 2 becomes 90 when degrees are asked for.
    return unit == KVX::UnitTypeEnum::kDegree ? value / kRadiansPerDegree : value;
}

std::optional<DatumModifier> DatumModifierOf(DUxGDTSymbol symbol) { return Map(kDatumModifiers, symbol); }
