#pragma once

#include <cstdint>
#include <string>

#include "host/annotation/DUxDimensionState.h"

enum class DUxHoleToleranceType : std::uint32_t {
    kNone = 0,
    kSymmetric = 3,
    kDeviation = 4,
    kLimitsStacked = 5,
    kLimitsLinear = 6,
    kMaximum = 7,
    kMinimum = 8,
    kFitStacked = 9,
    kFitLinear = 10,
    kFitWithLimits = 11,
    kFitWithDeviations = 12,
};

/// Where a hole note takes its tolerance from.
enum class DUxHoleToleranceSource : std::uint32_t { kStyle = 0, kHoleFeature = 2 };

/// The hole that a note describes, and how the note writes its diameter.
struct DUxHoleData {
    RSeRef<RDxReal> diameter;  ///< In the length unit of the note's style; empty when the hole is lost.
    std::uint32_t precision = 2;
    std::wstring noteText;

    DUxHoleToleranceType toleranceType = DUxHoleToleranceType::kNone;
    DUxToleranceValues tolerance;
    DUxHoleToleranceSource toleranceSource = DUxHoleToleranceSource::kStyle;

    bool toleranceOverridden = false;  ///< The note departs from its style's tolerance settings.
    bool toleranceShown = false;       ///< The diameter's tolerance is switched on.
    bool toleranceDisplayed = false;   ///< The note's format has a place for it.
    bool toleranceSuppressed = false;  ///< The note leaves that place empty.
    bool allTolerancesHidden = false;  ///< The note shows nominal values only, whatever the other switches say.
};

/// The computed state of a hole or thread note.
class DUxHoleNoteState : public DUxDimensionState {
public:
    const DUxHoleData& Hole() const { return hole_; }

    // Authoring.
    DUxHoleData& EditHole() { return hole_; }

private:
    DUxHoleData hole_;
};
