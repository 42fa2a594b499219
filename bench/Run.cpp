/*
 * Backs the benchmark runs with a load that throws instead of answering null, and with a reading
 * of the heap from glibc.
 */
#include "Run.h"

#include <stdexcept>

#include <malloc.h>

namespace bench {

KVX::IObject& Run::LoadObject(const KVX::UTF8String& id) {
    KVX::IObject* object = producer_.Load(id);
    if (object == nullptr) throw std::runtime_error("\"" + id.Str() + "\" does not load.");
    return *object;
}

std::size_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // The first field counts blocks within malloc's arenas, the second the large ones that it maps
    // directly.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace bench
