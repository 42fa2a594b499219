#pragma once

#include <unordered_map>

#include "host/store/RSeRef.h"
#include "kvx/api/IdSet.h"
#include "producer/core/Lookup.h"

/// The id paths of the curves that the sketches of one part or assembly have made, by the host geometry that each
/// shows. Two objects of one document make curves for the same geometry, and the annotations of each object point at
/// its own.
class SketchCurvePaths {
public:
    /// The first path added for a geometry stays.
    void Add(RSeRefBase geometry, const KVX::IdSet& path) { paths_.try_emplace(geometry, path); }

    /// False, with `path` untouched, while no curve has been made for the geometry.
    bool Find(RSeRefBase geometry, KVX::IdSet& path) const { return Lookup(paths_, geometry, path); }

private:
    std::unordered_map<RSeRefBase, KVX::IdSet> paths_;
};
