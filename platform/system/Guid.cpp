/*
 * Formats a GUID as text in braces and widens it into the caller's buffer, provided that it fits.
 */
#include "system/Guid.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

int StringFromGUID2(const GUID& guid, wchar_t* buffer, int capacity) {
    // The first two bytes of Data4 form the fourth group, the other six the last.
    const auto node = guid.Data4.begin() + 2;
    const std::string text =
        fmt::format("{{{:08X}-{:04X}-{:04X}-{:02X}-{:02X}}}", guid.Data1, guid.Data2, guid.Data3,
                    fmt::join(guid.Data4.begin(), node, ""), fmt::join(node, guid.Data4.end(), ""));
    // 32 digits, 4 hyphens, 2 braces and the terminator make 39; with less capacity the buffer
    // stays untouched.
    const int size = static_cast<int>(text.size()) + 1;
    if (capacity < size) return 0;
    std::copy_n(text.c_str(), size, buffer);
    return size;
}
