#pragma once

namespace KVX {

/// A range of a curve's parameter.
class Interval {
public:
    enum class IntervalTypeEnum { kFinite = 1, kUnbounded = 4 };

    Interval() = default;
    explicit Interval(IntervalTypeEnum type, double start = 0, double end = 0)
        : type_(type), start_(start), end_(end) {}

    IntervalTypeEnum Type() const { return type_; }
    /// The bounds of a finite interval.
    double Start() const { return start_; }
    double End() const { return end_; }

    friend bool operator==(const Interval&, const Interval&) = default;

private:
    IntervalTypeEnum type_ = IntervalTypeEnum::kUnbounded;
    double start_ = 0;
    double end_ = 0;
};

}  // namespace KVX
