#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What text fields and text boxes do to the text that the player types.
namespace qv::typedText {

/// One "*" for each UTF-8 character.
std::string masked(std::string_view text);

/// At most that many bytes, and no part of a character.
std::string cutTo(std::string text, std::optional<std::size_t> maxLength);

/// Each run of white space as one space, and none at the start.
std::string withSingleSpaces(std::string_view text);

/// As `withSingleSpaces`, and none at the end either.
std::string trimmed(std::string_view text);

/// Breaks the text at its line feeds, and between words where a line would no longer fit. A word
/// keeps the blanks and hyphens behind it and is never split; empty lines vanish.
std::vector<std::string> wrapped(std::string_view text,
                                 const std::function<bool(const std::string& line)>& fits);

}  // namespace qv::typedText
