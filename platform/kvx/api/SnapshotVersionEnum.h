#pragma once

namespace KVX {

/// The generation of change keys that a consumer has stored, and so wants to be given again.
enum class SnapshotVersionEnum { kVersion1 = 1, kVersion2 = 2, kVersion3 = 3 };

}  // namespace KVX
