#pragma once

#include <ctime>
#include <optional>

#include "kvx/api/Time.h"
#include "kvx/api/UTF16String.h"
#include "system/FileTime.h"

/// The date with its weekday and the time to the second, in UTC; nothing when the system cannot convert it.
std::optional<std::tm> FileTimeToCalendar(const FILETIME& time);

/// The same without the weekday. False, with `out` untouched, when the system cannot convert it.
bool FileTimeToKVXTime(const FILETIME& time, KVX::Time& out);

/// False, with `out` untouched, for an empty path and when the time cannot be read.
bool GetFileLastWriteTime(const KVX::UTF16String& path, KVX::Time& out);
