#pragma once

#include <optional>

#include "engine/base/Json.hpp"
#include "engine/time/Calendar.hpp"

namespace engine {

/// A date as it is saved or sent: a record of its fields.
Json dateToJson(const Date& date);

/// Nothing when the year, the month or the day is missing.
std::optional<Date> dateFromJson(const Json& record);

}  // namespace engine
