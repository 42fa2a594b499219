#pragma once

#include <string>

namespace quenbrook::platform::core::string {

/// The text type of the asset library.
using UTF8String = std::string;

}  // namespace quenbrook::platform::core::string
