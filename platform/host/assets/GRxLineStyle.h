/*
 * Holds the stroke pattern of a line, chosen at construction and continuous by default.
 */
#pragma once

/// How a line is stroked.
class GRxLineStyle {
public:
    enum class Pattern { kContinuous = 1, kDashed = 2, kDotted = 3, kDashDot = 4, kDashDotDot = 5 };

    GRxLineStyle() = default;
    explicit GRxLineStyle(Pattern pattern) : pattern_(pattern) {}

    Pattern GetPattern() const { return pattern_; }

private:
    Pattern pattern_ = Pattern::kContinuous;
};
