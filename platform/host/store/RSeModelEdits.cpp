/*
 * Counts model edits in a global outside RSeProcess, so the count does not restart with a new
 * host.
 */
#include "host/store/RSeModelEdits.h"

namespace {

std::uint64_t gModelEdits = 0;

}  // namespace

std::uint64_t RSe::ModelEditCount() { return gModelEdits; }

void RSe::NoteModelEdit() { ++gModelEdits; }
