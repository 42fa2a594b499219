#pragma once

#include <array>
#include <cstdint>

#include "host/annotation/RDxReal.h"
#include "host/annotation/RDxString.h"

/// The symbol in the first compartment of a feature control frame. The host has further codes.
enum class DUxCharacteristic : std::uint32_t {
    kNone = 0,
    kStraightness = 1,
    kFlatness = 2,
    kCircularity = 3,
    kProfileOfLine = 4,
    kProfileOfSurface = 5,
    kAngularity = 6,
    kPerpendicularity = 7,
    kParallelism = 8,
    kPosition = 9,
    kConcentricity = 10,
    kCircularRunout = 11,
    kSymmetry = 12,
    kTotalRunout = 13,
    kCylindricity = 14,
    kAxisIntersection = 16,
    kCircularRunoutFilled = 17,
    kTotalRunoutFilled = 18,
};

/// The symbols that stand beside a tolerance value or a datum letter. The host has further codes.
enum class DUxGDTSymbol : std::uint32_t {
    kNone = 0,
    kLeastMaterial = 15,
    kMaximumMaterial = 16,
    kTangentPlane = 18,
    kFreeState = 19,
    kStatistical = 22,
    kDiameter = 23,
    kReciprocity = 25,
    kSphericalDiameter = 42,
    kCommonZone = 50,
    kMinorDiameter = 51,
    kMajorDiameter = 52,
    kPitchDiameter = 53,
    kLineElement = 54,
    kAnyCrossSection = 57,
    kAnyLongitudinalSection = 58,
    kContactingFeature = 59,
    kDistanceVariable = 60,
    kPoint = 61,
    kStraightLine = 62,
    kPlane = 63,
    kOrientationOnly = 64,
};

/// One datum compartment of a row.
struct DUxGDTDatum {
    RSeRef<RDxString> name;  ///< The string on which the datum's identifier depends; empty for a blank compartment.
    DUxGDTSymbol modifier = DUxGDTSymbol::kNone;
};

/// One row of a feature control frame.
class DUx3daGDTLine : public RSeObject {
public:
    struct Content {
        DUxCharacteristic characteristic = DUxCharacteristic::kNone;
        DUxGDTSymbol prefix = DUxGDTSymbol::kNone;
        RSeRef<RDxReal> tolerance;
        std::uint32_t precision = 2;
        DUxGDTSymbol materialCondition = DUxGDTSymbol::kNone;
        bool freeState = false;
        bool tangentPlane = false;
        bool statistical = false;
        bool unequallyDisposed = false;
        RSeRef<RDxReal> unequallyDisposedValue;
        std::array<DUxGDTDatum, 3> datums;
    };

    explicit DUx3daGDTLine(const Content& content) : content_(content) {}

    DUxCharacteristic GetGeomCharacteristic() const { return content_.characteristic; }
    DUxGDTSymbol GetTolerancePrefix() const { return content_.prefix; }

    /// Empty while no value has been entered.
    RSeRef<RDxReal> GetTolerance() const { return content_.tolerance; }
    std::uint32_t GetTolerancePrecision() const { return content_.precision; }

    DUxGDTSymbol GetToleranceMaterialCondition() const { return content_.materialCondition; }
    bool GetIsFreeStateMod() const { return content_.freeState; }
    bool GetIsTangentPlaneMod() const { return content_.tangentPlane; }
    bool GetIsStatisticalMod() const { return content_.statistical; }

    /// Whether the zone lies unequally about the profile, and how much of it lies outside the material.
    bool GetIsUnequalDispMod() const { return content_.unequallyDisposed; }
    RSeRef<RDxReal> GetUnequallyDisposedValue() const { return content_.unequallyDisposedValue; }

    /// The primary, secondary and tertiary datum.
    RSeRef<RDxString> GetDatumA() const { return content_.datums[0].name; }
    RSeRef<RDxString> GetDatumB() const { return content_.datums[1].name; }
    RSeRef<RDxString> GetDatumC() const { return content_.datums[2].name; }
    DUxGDTSymbol GetDatumAModifier() const { return content_.datums[0].modifier; }
    DUxGDTSymbol GetDatumBModifier() const { return content_.datums[1].modifier; }
    DUxGDTSymbol GetDatumCModifier() const { return content_.datums[2].modifier; }

private:
    Content content_;
};
