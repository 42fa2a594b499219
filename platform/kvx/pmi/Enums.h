#pragma once

#include <cstdint>

namespace PMI3DAExtensionData {

/// Marks a value as a bound on one side only.
enum class MeasureQualifierEnum : std::uint32_t { kMaximum = 0, kMinimum = 1 };

/// Marks a value as theoretically exact, or as given for information only.
enum class MeasureModifierType1Enum : std::uint32_t { kBasic = 0, kReference = 1 };

/// Says how a size is to be measured.
enum class MeasureModifierType2Enum : std::uint32_t {
    kSquare = 1,
    kStatistical = 2,
    kAnyCrossSection = 19,
    kFreeState = 22,
    kBetween = 23,
};

/// Whether a tolerance class is that of an inner or of an outer feature.
enum class ZoneVarianceEnum : std::uint32_t { kUnknown = 0, kHole = 1, kShaft = 2 };

enum class DimensionalSizeSubtypeEnum : std::uint32_t {
    kCurveLength = 0,
    kDiameter = 1,
    kSphericalDiameter = 2,
    kRadius = 3,
    kSphericalRadius = 4,
};

enum class LinearDistanceSubtypeEnum : std::uint32_t { kLinearDistance = 0 };

/// Which of the two angles between the targets is meant; at 180 degrees they are equal.
enum class AngleRelatorEnum : std::uint32_t { kEqual = 0, kLarge = 1, kSmall = 2 };

enum class ToleranceZoneFormEnum : std::uint32_t { kCylindrical = 0, kSpherical = 1, kOther = 9 };

enum class ToleranceModifierEnum : std::uint32_t {
    kAnyCrossSection = 0,
    kCommonZone = 1,
    kFreeState = 3,
    kLeastMaterial = 4,
    kLineElement = 5,
    kMajorDiameter = 6,
    kMaximumMaterial = 7,
    kMinorDiameter = 8,
    kPitchDiameter = 10,
    kReciprocity = 11,
    kStatistical = 13,
    kTangentPlane = 14,
};

enum class DatumRefModifierTypeEnum : std::uint32_t {
    kFreeState = 0,
    kLeastMaterial = 3,
    kMaximumMaterial = 4,
    kPoint = 5,
    kLine = 6,
    kPlane = 7,
    kOrientation = 8,
    kAnyCrossSection = 9,
    kAnyLongitudinalSection = 10,
    kContactingFeature = 11,
    kDistanceVariable = 12,
    kMinorDiameter = 19,
    kMajorDiameter = 20,
    kPitchDiameter = 21,
};

/// The geometric characteristic that a tolerance controls.
enum class CharacteristicEnum {
    kStraightness,
    kFlatness,
    kRoundness,
    kCylindricity,
    kLineProfile,
    kSurfaceProfile,
    kAngularity,
    kPerpendicularity,
    kParallelism,
    kPosition,
    kCoaxiality,
    kSymmetry,
    kCircularRunout,
    kTotalRunout,
};

}  // namespace PMI3DAExtensionData
