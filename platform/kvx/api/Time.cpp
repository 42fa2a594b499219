/*
 * Writes a time as ISO 8601 text; `std::tm` counts years from 1900 and months from 0, so 124 and 2
 * give "2024-03".
 */
#include "kvx/api/Time.h"

#include <fmt/format.h>

namespace KVX {

UTF8String Time::ToString() const {
    constexpr int kFirstYear = 1900;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", time_.tm_year + kFirstYear, time_.tm_mon + 1,
                       time_.tm_mday, time_.tm_hour, time_.tm_min, time_.tm_sec);
}

}  // namespace KVX
