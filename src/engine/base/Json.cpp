/*
 * Wraps the JSON library so that text from outside gives a value or nothing, and values can be
 * read without throwing on a wrong type. Parsing first goes through `splitJsonPrefix`, whose scan
 * limits the nesting before the library builds anything that must later be copied or printed
 * recursively. Printing turns whole floating-point numbers into integers, on a copy. The readers
 * that return references point into their argument or to a shared constant.
 */
#include "engine/base/Json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>
#include <utf8.h>

namespace engine {
namespace {

/// Copying and printing recurse, so text from outside may not nest without bound.
constexpr int kDeepestNesting = 200;

/// Every whole number up to this one is exact in a double.
constexpr double kLargestExact = 9007199254740992.0;

/// The length of the bracketed or quoted value at the start of the text, judged by its brackets
/// and quotes alone.
std::optional<std::size_t> enclosedLength(std::string_view text) {
    // Kinds of brackets are not matched against each other: `[1}x` gives 3, and refusing `[1}` is
    // left to the parser.
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so that `\"` does not end the string.
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            // 200 levels pass and the 201st gives nothing.
            if (++depth > kDeepestNesting) return std::nullopt;
        } else if (c == '}' || c == ']') {
            --depth;
        }
        // A string at the top level ends here as well, at its closing quote, with `depth` still 0.
        if (depth == 0 && !quoted) return i + 1;
    }
    // The text ended inside a string or with a bracket still open.
    return std::nullopt;
}

bool hasEmptyFraction(const Json& value) {
    if (value.is_structured()) return std::ranges::any_of(value, hasEmptyFraction);
    if (!value.is_number_float()) return false;
    const double number = value.get<double>();
    return number == std::trunc(number) && std::abs(number) <= kLargestExact;
}

void dropEmptyFractions(Json& value) {
    if (value.is_structured()) {
        for (Json& element : value) {
            dropEmptyFractions(element);
        }
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // 3.0 becomes 3, while 2.5 and 1e300 stay as they are. The limit also keeps infinity,
        // which equals its own truncation, away from the cast.
        if (number == std::trunc(number) && std::abs(number) <= kLargestExact) {
            value = static_cast<std::int64_t>(number);
        }
    }
}

}  // namespace

std::optional<JsonPrefix> splitJsonPrefix(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);

    const bool enclosed = text[0] == '{' || text[0] == '[' || text[0] == '"';
    // A bare value runs as far as the characters that numbers, `true`, `false` and `null` are made
    // of: `12,3` splits into `12` and `,3`. This finds only the extent; `parseJson` decides
    // whether the piece is valid.
    const std::optional length =
        enclosed ? enclosedLength(text)
                 : std::min(text.find_first_not_of("+-.0123456789Eaeflnrstu"), text.size());
    if (length.value_or(0) == 0) return std::nullopt;
    return JsonPrefix{text.substr(0, *length), text.substr(*length)};
}

std::optional<Json> parseJson(std::string_view text) {
    // Only the verdict is used, to refuse deep nesting; the whole text is parsed below, so
    // anything but white space after the first value fails there.
    if (!splitJsonPrefix(text)) return std::nullopt;
    // Declared outside the branch because `text` may view it until the parse is done.
    std::string repaired;
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
        text = repaired;
    }
    // With exceptions off, a syntax error or a number out of range gives a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string whyNotJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "it is empty";
    // Nested too deeply to be read safely.
    if (!splitJsonPrefix(text)) return "it is not JSON";
    // Parses again with exceptions on, since they carry the reason.
    try {
        [[maybe_unused]] const Json parsed = Json::parse(text);
    } catch (const Json::out_of_range& error) {
        // "number overflow parsing '1e400'"
        const std::string_view said = error.what();
        const auto start = said.find('\'');
        const auto end = said.rfind('\'');
        if (start == std::string_view::npos || end <= start) return "a number is out of range";
        return "the number " + std::string(said.substr(start + 1, end - start - 1)) +
               " is out of range";
    } catch (const Json::parse_error& error) {
        return "it is not JSON, from byte " + std::to_string(error.byte);
    }
    return "it is not JSON";
}

std::string toJsonText(const Json& value, int indent) {
    // Broken UTF-8 inside a string is printed as the replacement character; the library's default
    // would throw.
    constexpr auto kReplaced = Json::error_handler_t::replace;
    // Most values have none, and are written without a copy.
    if (!hasEmptyFraction(value)) return value.dump(indent, ' ', false, kReplaced);
    Json plain = value;
    dropEmptyFractions(plain);
    return plain.dump(indent, ' ', false, kReplaced);
}

// `find` gives `end` for a value that is no record, so no type test is needed. A field that is
// found is a reference into `record` and lives no longer than it does.
const Json& field(const Json& record, std::string_view key) {
    static const Json kNull;
    const auto found = record.find(key);
    return found == record.end() ? kNull : *found;
}

std::optional<bool> asBool(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<double> asNumber(const Json& value) {
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::string> asText(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::int64_t> asInt64(const Json& value) {
    const auto number = asNumber(value);
    // Written as a negation so that NaN gives nothing too. The cast cuts towards zero: 2.9 gives 2
    // and -2.9 gives -2.
    if (!number || !(std::abs(*number) <= kLargestExact)) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<int> asInt(const Json& value) {
    const auto number = asInt64(value);
    // 3000000000 passes `asInt64` but does not fit a 32-bit `int`, and gives nothing.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

const Json& asList(const Json& value) {
    static const Json kEmpty = Json::array();
    return value.is_array() ? value : kEmpty;
}

const Json& asRecord(const Json& value) {
    static const Json kEmpty = Json::object();
    return value.is_object() ? value : kEmpty;
}

}  // namespace engine
