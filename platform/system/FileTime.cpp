/*
 * Converts between a count of 100-nanosecond ticks, split into two 32-bit words, and calendar
 * fields. Both directions go through a chrono duration measured from the same epoch and answer
 * false before writing any output if the input is out of range.
 */
#include "system/FileTime.h"

#include <chrono>

namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Tick 0 is midnight at the start of this day; 864,000,000,000 ticks later it is 2 January 1601.
constexpr chrono::sys_days kEpoch = chrono::year{1601} / 1 / 1;
constexpr int kWordBits = 32;

std::uint16_t Field(auto value) { return static_cast<std::uint16_t>(value); }

}  // namespace

bool FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
    // The high word is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
    // undefined.
    const Ticks ticks{
        static_cast<std::int64_t>(std::uint64_t{fileTime->dwHighDateTime} << kWordBits | fileTime->dwLowDateTime)};
    // A set highest bit makes the signed count negative.
    if (ticks < Ticks::zero()) return false;

    const auto days = chrono::floor<chrono::days>(ticks);
    const chrono::year_month_day date{kEpoch + days};
    // What is left after whole days is the time of day; ticks below a millisecond are dropped, so
    // 19,999 ticks give 1 ms.
    const chrono::hh_mm_ss time{chrono::floor<chrono::milliseconds>(ticks - days)};
    *systemTime = {.wYear = Field(static_cast<int>(date.year())),
                   .wMonth = Field(static_cast<unsigned>(date.month())),
                   .wDayOfWeek = Field(chrono::weekday{kEpoch + days}.c_encoding()),
                   .wDay = Field(static_cast<unsigned>(date.day())),
                   .wHour = Field(time.hours().count()),
                   .wMinute = Field(time.minutes().count()),
                   .wSecond = Field(time.seconds().count()),
                   .wMilliseconds = Field(time.subseconds().count())};
    return true;
}

bool SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime) {
    const chrono::year_month_day date = chrono::year{systemTime->wYear} / systemTime->wMonth / systemTime->wDay;
    // The date is checked first because converting a nonexistent one, such as 30 February, gives
    // an unspecified day.
    if (!date.ok() || chrono::sys_days{date} < kEpoch) return false;

    const Ticks ticks = chrono::sys_days{date} - kEpoch + chrono::hours{systemTime->wHour} +
                        chrono::minutes{systemTime->wMinute} + chrono::seconds{systemTime->wSecond} +
                        chrono::milliseconds{systemTime->wMilliseconds};
    *fileTime = {.dwLowDateTime = static_cast<std::uint32_t>(ticks.count()),
                 .dwHighDateTime = static_cast<std::uint32_t>(ticks.count() >> kWordBits)};
    return true;
}
