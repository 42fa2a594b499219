#pragma once

#include "host/assembly/RDxAssembly.h"
#include "host/assembly/RDxOccurrencePath.h"
#include "host/assembly/RDxPassiveOccPath.h"

namespace RDxOccurrenceUtil {

inline RDxPassiveOccPath GetPath(const RDxOccurrencePath& path) { return RDxPassiveOccPath(path); }

/// Extends `path` by the occurrences that `stored` names below `assembly`; false when one of them is gone.
inline bool GetPath(const RDxPassiveOccPath& stored, RSeRef<RDxAssembly> assembly, RDxOccurrencePath& path) {
    return stored.Resolve(assembly, path);
}

/// The component at the end of the path; empty for an empty path and for a missing file.
inline RSeRef<RDxComponent> GetComponent(const RDxOccurrencePath& path) {
    return path.IsEmpty() ? RSeRef<RDxComponent>{} : path.Last()->GetComponent();
}

/// Whether the path ends at the occurrence that holds the weld beads of a weldment.
inline bool IsWeldOccurrence(const RDxOccurrencePath& path) { return !path.IsEmpty() && path.Last()->IsWeldInstance(); }

}  // namespace RDxOccurrenceUtil
