#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class Zone { local, utc };

/// Fields out of their range carry over, so "day + 1" is always tomorrow.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 1;  ///< Sunday is 1. Only read.
    int yearDay = 1;  ///< From 1. Only read.
};

Date toDate(std::int64_t epochSeconds, Zone zone = Zone::local);
std::int64_t toEpochSeconds(const Date& date, Zone zone = Zone::local);

/// Prints a moment by a `strftime` format.
std::string formatDate(const std::string& format, std::int64_t epochSeconds,
                       Zone zone = Zone::local);

}  // namespace engine
