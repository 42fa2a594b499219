/*
 * Keeps the names handed out and the counters of their bases in one map, so a made name also
 * counts as a taken base.
 */
#include "kvx/api/UniqueName.h"

#include <string>

namespace KVX {

UTF16String UniqueName::MakeUniqueName(const UTF16String& base) {
    const auto [number, isFree] = lastNumbers_.FindOrAdd(base);
    if (isFree) return base;

    // After "a" and "a_1" were each asked for, a second "a" tries "a_1", finds it taken and
    // returns "a_2".
    for (;;) {
        UTF16String name = base + delimiter_ + UTF16String(std::to_string(++number));
        if (lastNumbers_.FindOrAdd(name).second) return name;
    }
}

}  // namespace KVX
