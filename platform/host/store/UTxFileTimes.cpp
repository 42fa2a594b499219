/*
 * Records last write times in the process state instead of asking the file system, keyed by
 * PathKey so that all spellings of a path share one entry.
 */
#include "host/store/UTxFileTimes.h"

#include <unordered_map>

#include "host/store/RSeProcess.h"
#include "host/store/UTxPath.h"

namespace {

// A type of its own, because the process keeps one state object per type; a plain map would be
// shared with other users of that map type.
struct LastWriteTimes : std::unordered_map<std::wstring, FILETIME> {};

}  // namespace

bool UTxUtil::GetLastWriteFileTime(const std::wstring& path, FILETIME& time) {
    const auto& times = RSeProcess::Current().State<LastWriteTimes>();
    const auto found = times.find(PathKey(path));
    // Leaves `time` untouched when the file is unknown.
    if (found == times.end()) return false;
    time = found->second;
    return true;
}

void UTxUtil::SetLastWriteFileTime(const std::wstring& path, FILETIME time) {
    RSeProcess::Current().State<LastWriteTimes>()[PathKey(path)] = time;
}
