#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace BRK {

/// Folds values into a number that is the same in every process.
class Digest {
public:
    void Add(std::uint64_t word) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        constexpr int kHalf = 32;
        value_ = (std::rotl(value_, kHalf) ^ word) * kGoldenRatio;
    }

    template <typename Point>
    void AddPoint(const Point& point) {
        for (const double coordinate : {point.x, point.y, point.z}) Add(std::bit_cast<std::uint64_t>(coordinate));
    }

    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 1;
};

}  // namespace BRK
