/*
 * Writes a date as a record of named fields and reads it back under the same keys, which must stay
 * alike in both functions.
 */
#include "engine/time/DateJson.hpp"

#include <nlohmann/json.hpp>

namespace engine {

Json dateToJson(const Date& date) {
    return {{"year", date.year},       {"month", date.month},    {"day", date.day},
            {"hour", date.hour},       {"minute", date.minute},  {"second", date.second},
            {"weekday", date.weekday}, {"yearDay", date.yearDay}};
}

std::optional<Date> dateFromJson(const Json& record) {
    const auto read = [&](std::string_view key) { return asInt(field(record, key)); };
    // Only presence is tested, so a year of 0 passes. Ranges are not checked either: month 13 is
    // kept as it is, and carries over only in `toEpochSeconds`.
    if (!read("year") || !read("month") || !read("day")) return std::nullopt;
    return Date{.year = *read("year"),
                .month = *read("month"),
                .day = *read("day"),
                .hour = read("hour").value_or(0),
                .minute = read("minute").value_or(0),
                .second = read("second").value_or(0),
                .weekday = read("weekday").value_or(1),
                .yearDay = read("yearDay").value_or(1)};
}

}  // namespace engine
