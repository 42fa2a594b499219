#pragma once

#include "host/assembly/RDxOccurrencePath.h"

class AMxAssmDoc;
class AmRxAssembly;

// Where the assembly walk is. What an occurrence delivers depends on its whole path from the root, and not only on the
// definition that is being built. One walk runs in a process at a time.

/// Makes `document` the root of the walks that follow.
void SetRootAssembly(AMxAssmDoc& document);
AMxAssmDoc& RootAssemblyDoc();
const AmRxAssembly& RootAmRxAssembly();

/// From the root down to the occurrence that is being visited; empty between walks.
const RDxOccurrencePath& CurrentOccurrencePath();

/// Keeps an occurrence on the walk's path for as long as it is being visited.
class ScopedOccurrence {
public:
    explicit ScopedOccurrence(RSeRef<RDxComponentInstance> occurrence);
    ScopedOccurrence(const ScopedOccurrence&) = delete;
    ScopedOccurrence& operator=(const ScopedOccurrence&) = delete;
    ~ScopedOccurrence();
};
