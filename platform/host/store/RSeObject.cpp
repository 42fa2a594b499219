/*
 * Numbers host objects in the order of their creation.
 */
#include "host/store/RSeObject.h"

namespace {

std::uint64_t gObjectsCreated = 0;

}  // namespace

// The increment comes first, so numbers start at 1 and 0 stays free for the rank of an empty
// handle.
RSeObject::RSeObject() : creationNumber_(++gObjectsCreated) {}

RSeObject::~RSeObject() = default;
