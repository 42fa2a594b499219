#pragma once

#include <cstdint>

/// Intervals of 100 nanoseconds since 1 January 1601, UTC.
struct FILETIME {
    std::uint32_t dwLowDateTime = 0;
    std::uint32_t dwHighDateTime = 0;
};

/// A calendar date and time. Months count from 1, days of the week from Sunday as 0.
struct SYSTEMTIME {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};

/// False for a file time whose highest bit is set, which the system does not convert.
bool FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);

/// False for a date that does not exist or lies before 1601. The day of the week is not read.
bool SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);
