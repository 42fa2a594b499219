#include "producer/file/FileTimes.h"

#include "host/store/UTxFileTimes.h"

std::optional<std::tm> FileTimeToCalendar(const FILETIME& time) {
    SYSTEMTIME utc;
    if (!FileTimeToSystemTime(&time, &utc)) return std::nullopt;

    constexpr int kFirstYear = 1900;
    std::tm calendar{};
    calendar.tm_year = utc.wYear - kFirstYear;
    calendar.tm_mon = utc.wMonth - 1;
    calendar.tm_mday = utc.wDay;
    calendar.tm_wday = utc.wDayOfWeek;
    calendar.tm_hour = utc.wHour;
    calendar.tm_min = utc.wMinute;
    calendar.tm_sec = utc.wSecond;
    return calendar;
}

bool FileTimeToKVXTime(const FILETIME& time, KVX::Time& out) {
    std::optional<std::tm> calendar = FileTimeToCalendar(time);
    if (!calendar) return false;
    calendar->tm_wday = 0;
    out = KVX::Time(*calendar);
    return true;
}

bool GetFileLastWriteTime(const KVX::UTF16String& path, KVX::Time& out) {
    FILETIME time;
    return !path.IsEmpty() && UTxUtil::GetLastWriteFileTime(path.ToWide(), time) && FileTimeToKVXTime(time, out);
}
