#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// What is saved, fetched or sent. Parse and print through this header only: the library's own
/// parser and printer are slow to compile.
using Json = nlohmann::json;

/// Nothing when the text is not JSON. Broken UTF-8 is replaced, not refused.
std::optional<Json> parseJson(std::string_view text);

/// Why `parseJson` gives nothing for the text, such as "the number 1e400 is out of range".
std::string whyNotJson(std::string_view text);

struct JsonPrefix {
    std::string_view text;  ///< The first value, ready for `parseJson`.
    std::string_view rest;
};

/// Splits off the JSON value that a longer text begins with.
std::optional<JsonPrefix> splitJsonPrefix(std::string_view text);

/// Keys are sorted, and whole numbers have no fraction. An indent of 0 or more prints many lines.
std::string toJsonText(const Json& value, int indent = -1);

/// A record's field; null when there is no such field or the value is no record.
const Json& field(const Json& record, std::string_view key);

// Checked reads: a value of another type gives nothing.
std::optional<bool> asBool(const Json& value);
std::optional<double> asNumber(const Json& value);
std::optional<std::string> asText(const Json& value);

/// A number cut to a whole one; nothing when it does not fit.
std::optional<int> asInt(const Json& value);
std::optional<std::int64_t> asInt64(const Json& value);

/// The value if it is a list, else an empty list: always safe to loop over.
const Json& asList(const Json& value);

/// The value if it is a record, else an empty record.
const Json& asRecord(const Json& value);

}  // namespace engine
