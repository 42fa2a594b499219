#include "kvx/api/ObjectCollector.h"

#include <utility>

namespace KVX {

ObjectCollector::~ObjectCollector() {
    // A destructor may register further objects; each round frees those of the one before.
    for (std::size_t freed = 0; freed < slots_.size();) {
        const std::size_t first = std::exchange(freed, slots_.size());
        for (std::size_t slot = freed; slot > first; --slot) Free(slot - 1);
    }
}

void ObjectCollector::AddObject(std::unique_ptr<IObject> object) {
    std::size_t& slot = slotById_.FindOrAdd(object->Id(), kNoSlot).first;
    slots_.push_back({.object = std::move(object), .shadowed = slot});
    slot = slots_.size() - 1;
}

IObject* ObjectCollector::QueryObject(const UTF8String& id) const {
    const std::size_t* slot = slotById_.Find(id);
    return slot != nullptr && *slot != kNoSlot ? slots_[*slot].object.get() : nullptr;
}

bool ObjectCollector::Dispose(const UTF8String& id) {
    std::size_t* latest = slotById_.Find(id);
    if (latest == nullptr || *latest == kNoSlot) return false;
    for (std::size_t slot = std::exchange(*latest, kNoSlot); slot != kNoSlot; slot = slots_[slot].shadowed) Free(slot);
    return true;
}

void ObjectCollector::Free(std::size_t slot) {
    // Moved out first, because its destructor may add objects and so move the slots.
    const std::unique_ptr<IObject> object = std::move(slots_[slot].object);
}

}  // namespace KVX
