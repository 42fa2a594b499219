#pragma once

#include <cstdint>

namespace RSe {

/// Rises whenever a model of the process gains a node or a body, or switches one on or off. What was computed from
/// the models holds for as long as this number does.
std::uint64_t ModelEditCount();

// Authoring.
void NoteModelEdit();

}  // namespace RSe
