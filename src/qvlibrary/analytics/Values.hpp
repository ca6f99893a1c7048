#pragma once

#include <string>
#include <string_view>

#include "qvlibrary/core/Prelude.hpp"

/// Checks on the values that go to and come from the analytics services.
namespace qv {

/// "nil", "boolean", "number", "string" or, for a record and a list alike, "table".
std::string_view typeNameOf(const Json& value);

/// An event's parameters without the absent ones; no parameters give an empty record. Asserts that
/// they are a flat record.
Json flatParameters(const Json& parameters);

/// The current store's name, for messages.
std::string_view currentStoreName();

}  // namespace qv
