#pragma once

#include <cstdint>
#include <string>

#include "host/annotation/RDxReal.h"
#include "host/document/FWxFontTable.h"
#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"

enum class DUxMeasureKind : std::uint32_t {
    kLength = 0,
    kDecimalDegrees = 1,
    kDegreesMinutesSeconds = 2,
    kRadians = 3,
    kCount = 4,
};

/// What the value of a dimension is a measure of.
enum class DUxDimensionForm : std::uint32_t {
    kPlain = 0,
    kDiameter = 1,
    kRadius = 2,
    kSphericalDiameter = 3,
    kSphericalRadius = 4,
    kArcLength = 6,
    kControlledRadius = 7,
    kLinearDiameter = 13,
    kForeshortenedRadius = 14,
};

enum class DUxToleranceType : std::int32_t {
    kNone = 0,
    kFit = 1,
    kFitWithDeviations = 2,
    kLimits = 3,
    kMaximum = 4,
    kMinimum = 5,
    kSymmetric = 6,
    kDeviation = 7,
};

/// What sets the value apart: a box, parentheses, or a second text.
enum class DUxPrefixKind : std::uint32_t { kNone = 0, kBasic = 1, kReference = 2, kSecondText = 4 };

/// The numbers and the fit of a tolerance. Deviations are signed and in model units.
struct DUxToleranceValues {
    double upperDeviation = 0;
    double lowerDeviation = 0;
    std::wstring fitText;
    std::uint32_t precision = 2;
};

/// What a dimension measures and how it writes that.
struct DUxDimensionData {
    DUxMeasureKind measureKind = DUxMeasureKind::kLength;
    DUxDimensionForm form = DUxDimensionForm::kPlain;

    RSeRef<RDxReal> primaryValue;    ///< As measured on the model; empty when that failed.
    RSeRef<RDxReal> alternateValue;  ///< Entered in its place; may be empty.
    std::uint32_t precision = 2;
    bool showLeadingZero = true;

    DUxToleranceType toleranceType = DUxToleranceType::kNone;
    DUxToleranceValues tolerance;

    std::wstring text;
    DUxPrefixKind prefixKind = DUxPrefixKind::kNone;
    std::wstring secondText;
    FWxFontIndex textFont = FWxFontTable::kStandardFont;

    OxGePoint3d referencePoint;  ///< In the dimension's own coordinates.
    std::uint32_t flags = 0;
    std::uint32_t displayFlags = 0;
};

/// The computed state of a dimension.
class DUxDimensionState : public RDxNode {
public:
    /// A bit of `flags`: the dimension is drawn as a part of the annotation that is attached to it.
    static constexpr std::uint32_t kAbsorbed = 0x100;

    /// A bit of `displayFlags`: the measured value is shown although there is an alternate one.
    static constexpr std::uint32_t kAlternateValueSuppressed = 0x20;

    const DUxDimensionData& Data() const { return data_; }

    bool IsAbsorbed() const { return (data_.flags & kAbsorbed) != 0; }

    // Authoring.
    DUxDimensionData& Edit() { return data_; }

private:
    DUxDimensionData data_;
};

/// The state of a dimension that measures along a straight line.
class DUxLinDimState : public DUxDimensionState {
public:
    /// In the dimension's own coordinates.
    const OxGeVector3d& GetDirection() const { return direction_; }

    // Authoring.
    void SetDirection(const OxGeVector3d& direction) { direction_ = direction; }

private:
    OxGeVector3d direction_;
};
