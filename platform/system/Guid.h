#pragma once

#include <array>
#include <compare>
#include <cstdint>

/// The target system's 16-byte globally unique id.
struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};

    friend auto operator<=>(const GUID&, const GUID&) = default;
};

/// Writes the registry form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Answers the characters written, the
/// terminator included, or 0 when `capacity` is too small.
int StringFromGUID2(const GUID& guid, wchar_t* buffer, int capacity);
