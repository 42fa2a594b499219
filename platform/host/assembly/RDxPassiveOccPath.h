#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/assembly/RDxOccurrencePath.h"

/// An occurrence path as a file stores it: the ids of the occurrences, which mean something only against an assembly.
class RDxPassiveOccPath {
public:
    RDxPassiveOccPath() = default;
    explicit RDxPassiveOccPath(RDxOccurrencePath::Span path);

    bool IsEmpty() const { return ids_.empty(); }
    std::span<const std::uint32_t> Ids() const { return ids_; }

    /// Extends `path` by the occurrences that the ids name below `component`; false when one of them names none.
    bool Resolve(RSeRef<RDxComponent> component, RDxOccurrencePath& path) const;

    friend auto operator<=>(const RDxPassiveOccPath&, const RDxPassiveOccPath&) = default;

private:
    std::vector<std::uint32_t> ids_;
};

/// The file layer stores paths in the same form.
using UFRxPassiveOccPath = RDxPassiveOccPath;
