#pragma once

#include <cstdint>

namespace BRK {

/// The number of changes of shape that any body of the process has had. A body that measured its shape at one count
/// can trust the measure for as long as the count stays.
std::uint64_t ShapeEdits();

/// To be called by everything that moves a vertex or replaces facets.
void NoteShapeEdit();

}  // namespace BRK
