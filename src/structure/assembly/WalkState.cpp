/*
 * Keeps the walk's root and current path in process-wide variables, which definitions read instead
 * of having them passed down. The root is held by plain pointers that own nothing, so its document
 * must outlive the walk.
 */
#include "structure/assembly/WalkState.h"

#include "host/assembly/AMxAssmDoc.h"

namespace {

RDxOccurrencePath gCurrentOccurrencePath;
AMxAssmDoc* gRootAssemblyDoc = nullptr;
const AmRxAssembly* gRootAmRxAssembly = nullptr;

}  // namespace

void SetRootAssembly(AMxAssmDoc& document) {
    gRootAssemblyDoc = &document;
    gRootAmRxAssembly = AmRx::GetAssembly(document.GetRSeDb()).GetTarget();
}

// Dereferences without a test: SetRootAssembly must have run first.
AMxAssmDoc& RootAssemblyDoc() { return *gRootAssemblyDoc; }

const AmRxAssembly& RootAmRxAssembly() { return *gRootAmRxAssembly; }

const RDxOccurrencePath& CurrentOccurrencePath() { return gCurrentOccurrencePath; }

ScopedOccurrence::ScopedOccurrence(RSeRef<RDxComponentInstance> occurrence) { gCurrentOccurrencePath.Push(occurrence); }

ScopedOccurrence::~ScopedOccurrence() { gCurrentOccurrencePath.Pop(); }
