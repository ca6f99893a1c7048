#pragma once

#include <source_location>
#include <string>

namespace qv {

/// The place of a call, as fault reports carry it.
std::string stackTraceAt(std::source_location place = std::source_location::current());

}  // namespace qv
