#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "host/assembly/RDxComponentInstance.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/store/RSeAllocator.h"

/// The occurrences that lead from an assembly down to one placed component, outermost first.
class RDxOccurrencePath {
public:
    using Span = std::span<const RSeRef<RDxComponentInstance>>;

    RDxOccurrencePath() = default;
    RDxOccurrencePath(std::initializer_list<RSeRef<RDxComponentInstance>> occurrences) : occurrences_(occurrences) {}
    explicit RDxOccurrencePath(Span occurrences) : occurrences_(occurrences.begin(), occurrences.end()) {}

    void Push(RSeRef<RDxComponentInstance> occurrence) { occurrences_.push_back(occurrence); }
    void Pop() { occurrences_.pop_back(); }

    bool IsEmpty() const { return occurrences_.empty(); }
    std::size_t Size() const { return occurrences_.size(); }
    auto begin() const { return occurrences_.begin(); }
    auto end() const { return occurrences_.end(); }

    /// Empty for an empty path.
    RSeRef<RDxComponentInstance> Last() const {
        return IsEmpty() ? RSeRef<RDxComponentInstance>{} : occurrences_.back();
    }

    /// Whether there are occurrences, and each has its component and is not suppressed.
    bool IsValid() const;

    /// Places the last component in the assembly that holds the first occurrence. Where the active positional
    /// representations of several assemblies on the way move one occurrence, the outermost wins.
    OxGeMatrix3d EffectiveTransform() const;

private:
    RSeVector<RSeRef<RDxComponentInstance>> occurrences_;
};

/// The end of an occurrence path, seen as a node of its own assembly.
class RDxNodeOccPath {
public:
    explicit RDxNodeOccPath(const RDxOccurrencePath& path) : node_(path.Last()) {}

    /// Places the occurrence in its own assembly, whatever the assemblies around that one make of it.
    OxGeMatrix3d NodeTransform() const { return node_->GetTransform(); }

private:
    RSeRef<RDxComponentInstance> node_;
};
