#include "kvx/api/UniqueName.h"

#include <string>

namespace KVX {

UTF16String UniqueName::MakeUniqueName(const UTF16String& base) {
    const auto [entry, isFree] = lastNumbers_.try_emplace(base);
    if (isFree) return base;

    std::size_t& number = entry->second;
    for (;;) {
        UTF16String name = base + delimiter_ + UTF16String(std::to_string(++number));
        if (lastNumbers_.try_emplace(name).second) return name;
    }
}

}  // namespace KVX
