#pragma once

#include <cstdint>

#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"

namespace KVX::StringUtil {

/// `format` is a printf format with one conversion. The locale plays no role.
UTF8String FromInt(std::int64_t value, const char* format);
UTF8String FromUnsignedlong(std::uint64_t value, const char* format);
UTF8String FromDouble(double value, const char* format);

/// The last part of a path with either separator.
UTF16String ExtractFileName(const UTF16String& path);
/// The same, up to its last dot.
UTF16String ExtractFileNameNoExtension(const UTF16String& path);

/// Forty lower-case hexadecimal digits.
UTF8String AStringToSHA1(const UTF8String& text);

}  // namespace KVX::StringUtil
