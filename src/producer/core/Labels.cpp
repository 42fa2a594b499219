/*
 * Hands out labels from process-wide counters, one for each name and one shared. TakeLabel returns
 * the current count and then advances it.
 */
#include "producer/core/Labels.h"

#include <cstdint>
#include <unordered_map>

#include "kvx/api/StringUtil.h"

namespace {

constexpr std::uint32_t kFirstNumber = 1;

std::unordered_map<KVX::UTF8String, std::uint32_t> gLabelCounters;
std::uint32_t gObfuscatedLabelNumber = kFirstNumber;

KVX::UTF16String TakeLabel(std::uint32_t& counter) {
    return KVX::UTF16String(KVX::StringUtil::FromInt(counter++, "%d"));
}

}  // namespace

KVX::UTF16String NextLabelForName(const KVX::UTF8String& name) {
    // An existing counter is left alone by try_emplace, so a name asked for twice gets "1", then
    // "2".
    return TakeLabel(gLabelCounters.try_emplace(name, kFirstNumber).first->second);
}

KVX::UTF16String NextObfuscatedLabel() { return TakeLabel(gObfuscatedLabelNumber); }

void ResetLabelCounters() {
    gObfuscatedLabelNumber = kFirstNumber;
    gLabelCounters.clear();
}
