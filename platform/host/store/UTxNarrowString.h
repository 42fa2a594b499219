#pragma once

#include <string>
#include <string_view>

#include "system/Unicode.h"

namespace UTx {

/// This host's narrow text is UTF-8.
inline std::string ConvToNarrowString(std::wstring_view text) { return Unicode::ToUtf8(text); }

}  // namespace UTx
