#pragma once

#include <cstddef>

#include "host/kernel/ENTITY.h"

/// Joins two vertices, named by their positions in the body. A closed edge starts and ends at the same one.
class EDGE final : public ENTITY {
public:
    EDGE(std::size_t start, std::size_t end) : start_(start), end_(end) {}

    std::size_t StartVertex() const { return start_; }
    std::size_t EndVertex() const { return end_; }

private:
    std::size_t start_;
    std::size_t end_;
};
