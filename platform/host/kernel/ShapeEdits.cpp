/*
 * Keeps one process-wide count that NoteShapeEdit raises and ShapeEdits reads.
 */
#include "host/kernel/ShapeEdits.h"

namespace BRK {

namespace {

std::uint64_t gShapeEdits = 0;

}  // namespace

std::uint64_t ShapeEdits() { return gShapeEdits; }

void NoteShapeEdit() { ++gShapeEdits; }

}  // namespace BRK
