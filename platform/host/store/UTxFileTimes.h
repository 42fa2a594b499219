#pragma once

#include <string>

#include "system/FileTime.h"

namespace UTxUtil {

/// False for a file that has never been written.
bool GetLastWriteFileTime(const std::wstring& path, FILETIME& time);

// Authoring.
void SetLastWriteFileTime(const std::wstring& path, FILETIME time);

}  // namespace UTxUtil
