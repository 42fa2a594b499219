#pragma once

#include <cstdint>
#include <vector>

#include "host/assembly/RDxOccurrencePath.h"

/// An occurrence path as a file stores it: the ids of the occurrences, which mean something only against an assembly.
class RDxPassiveOccPath {
public:
    RDxPassiveOccPath() = default;
    explicit RDxPassiveOccPath(const RDxOccurrencePath& path);

    bool IsEmpty() const { return ids_.empty(); }

    /// Extends `path` by the occurrences that the ids name below `component`; false when one of them names none.
    bool Resolve(RSeRef<RDxComponent> component, RDxOccurrencePath& path) const;

    friend auto operator<=>(const RDxPassiveOccPath&, const RDxPassiveOccPath&) = default;

private:
    std::vector<std::uint32_t> ids_;
};
