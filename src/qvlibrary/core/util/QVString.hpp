#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on texts, counted in bytes.
namespace qv::QVString {

/// The pieces between separators. An empty piece is dropped only at the very start or end.
std::vector<std::string> split(std::string_view text, std::string_view separator);

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

/// The text if it fits the length, else its two ends joined.
std::string extremes(std::string_view text, std::size_t length);

}  // namespace qv::QVString
