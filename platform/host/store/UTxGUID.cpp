/*
 * Makes GUIDs at random or by hashing a name, and writes them as text. All three treat the 128
 * bits as two 64-bit halves.
 */
#include "host/store/UTxGUID.h"

#include <bit>
#include <random>

namespace {

using Halves = std::array<std::uint64_t, 2>;

/// FNV-1a, continued from `hash`.
std::uint64_t Hash(std::wstring_view text, std::uint64_t hash) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    for (const wchar_t unit : text) hash = (hash ^ static_cast<std::uint64_t>(unit)) * kPrime;
    return hash;
}

std::mt19937_64& Generator() {
    // Seeded once, on first use; later calls continue the same sequence.
    static std::mt19937_64 gGenerator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return gGenerator;
}

}  // namespace

const UTxGUID UTxGUID::c_nil;

UTxGUID::UTxGUID(E_Create) : guid_(std::bit_cast<GUID>(Halves{Generator()(), Generator()()})) {}

UTxGUID UTxGUID::FromName(std::wstring_view name) {
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    const std::uint64_t first = Hash(name, kOffsetBasis);
    // The second half hashes the same name again, starting from the first half instead of the
    // offset basis, so the name alone determines both.
    return UTxGUID(std::bit_cast<GUID>(Halves{first, Hash(name, first)}));
}

std::wstring UTxGUID::GetName() const {
    constexpr std::wstring_view kDigits = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    // A digit holds 5 bits, so 13 digits cover the 64 bits of a half where 12 would cover only 60.
    // The lowest digit comes first: a half of 33 gives "BB" (33 % 32 = 1, then 33 / 32 = 1) and
    // eleven times "A". The fixed count keeps every name at 26 characters.
    constexpr int kDigitsPerHalf = 13;
    std::wstring name;
    for (std::uint64_t half : std::bit_cast<Halves>(guid_)) {
        for (int digit = 0; digit < kDigitsPerHalf; ++digit, half /= kDigits.size()) {
            name += kDigits[half % kDigits.size()];
        }
    }
    return name;
}
