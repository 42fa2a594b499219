#pragma once

#include <cstddef>
#include <initializer_list>

#include "host/assembly/RDxComponentInstance.h"
#include "host/store/RSeAllocator.h"

/// The occurrences that lead from an assembly down to one placed component, outermost first.
class RDxOccurrencePath {
public:
    RDxOccurrencePath() = default;
    RDxOccurrencePath(std::initializer_list<RSeRef<RDxComponentInstance>> occurrences) : occurrences_(occurrences) {}

    void Push(RSeRef<RDxComponentInstance> occurrence) { occurrences_.push_back(occurrence); }
    void Pop() { occurrences_.pop_back(); }

    bool IsEmpty() const { return occurrences_.empty(); }
    std::size_t Size() const { return occurrences_.size(); }

    auto begin() const { return occurrences_.begin(); }
    auto end() const { return occurrences_.end(); }

private:
    RSeVector<RSeRef<RDxComponentInstance>> occurrences_;
};
