#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

/// The seconds since the epoch of the first ISO date-time in the text, such as
/// "2015-06-01T10:00:00+02:00". The digits of the offset are part of the form.
std::optional<std::int64_t> makeTimeStamp(std::string_view text);

}  // namespace qv
