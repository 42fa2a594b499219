#pragma once

#include <ctime>

#include "kvx/api/UTF8String.h"

namespace KVX {

/// A calendar date and time in UTC, to the second.
class Time {
public:
    Time() = default;
    explicit Time(const std::tm& time) : time_(time) {}

    const std::tm& AsTm() const { return time_; }
    /// "2024-03-09T14:05:00Z"
    UTF8String ToString() const;

private:
    std::tm time_{};
};

}  // namespace KVX
