/*
 * Converts stored epoch seconds to calendar fields or text, and fields back to seconds, through
 * the C library's `std::tm`. That counts years from 1900 and months, weekdays and year days from
 * 0, so the offsets added in `toDate` are taken off again in `toEpochSeconds`.
 */
#include "engine/time/Calendar.hpp"

#include <array>
#include <ctime>

namespace engine {
namespace {

std::tm brokenDown(std::time_t time, Zone zone) {
    std::tm fields{};
    zone == Zone::utc ? gmtime_r(&time, &fields) : localtime_r(&time, &fields);
    return fields;
}

}  // namespace

Date toDate(std::int64_t epochSeconds, Zone zone) {
    const std::tm fields = brokenDown(epochSeconds, zone);
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .weekday = fields.tm_wday + 1,
            .yearDay = fields.tm_yday + 1};
}

std::int64_t toEpochSeconds(const Date& date, Zone zone) {
    // The weekday and year day are left out, since the conversion ignores them; -1 has the library
    // decide whether summer time applies.
    std::tm fields{.tm_sec = date.second,
                   .tm_min = date.minute,
                   .tm_hour = date.hour,
                   .tm_mday = date.day,
                   .tm_mon = date.month - 1,
                   .tm_year = date.year - 1900,
                   .tm_isdst = -1};
    // Both calls normalise the fields: 32 January becomes 1 February.
    return zone == Zone::utc ? timegm(&fields) : std::mktime(&fields);
}

std::string formatDate(const std::string& format, std::int64_t epochSeconds, Zone zone) {
    const std::tm fields = brokenDown(epochSeconds, zone);
    std::array<char, 256> text{};
    // `strftime` returns 0 when the text does not fit, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format.c_str(), &fields)};
}

}  // namespace engine
