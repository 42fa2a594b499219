#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace FBxLumoraUtil {

/// The packed material assets of the file at `path`. False, with `bytes` untouched, when the file has none.
bool GetLumoraBlob(const std::wstring& path, std::vector<std::uint8_t>& bytes);

// Authoring.
void SetLumoraBlob(const std::wstring& path, std::vector<std::uint8_t> bytes);

}  // namespace FBxLumoraUtil
