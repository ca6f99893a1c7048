#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace bench {

/// What FLUSH_MS must be.
inline constexpr const char* kFlushDelayWanted = "a whole number of milliseconds from 0 to 60000";

/// The sleep before each flush that FLUSH_MS asks for: none when it is not set, and nothing when it
/// is not a whole number of milliseconds from 0 to 60000.
std::optional<std::chrono::milliseconds> flushDelayAsked();

/// FLUSH_MS as it was given, or "" when it is not set.
std::string flushDelayText();

}  // namespace bench
