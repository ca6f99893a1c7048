/*
 * Works on UTF-8 text byte by byte and keeps no state between calls. Masking and cutting tell from
 * a byte's range where characters begin, trimming builds on the collapsing of white space, and
 * wrapping glues words together for as long as the caller's test accepts the line.
 */
#include "qvlibrary/widgets/editing/TypedText.hpp"

#include <algorithm>
#include <utility>

#include "qvlibrary/core/util/QVString.hpp"

namespace qv::typedText {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kSpacers = " \t\n\v\f\r-";

// Continuation bytes and values that UTF-8 does not use count as no character, so "é" (195 169)
// counts once.
bool startsCharacter(unsigned char byte) {
    return byte <= 127 || (byte >= 194 && byte <= 244);
}

bool continuesCharacter(unsigned char byte) {
    return byte >= 128 && byte <= 191;
}

/// Each with the spacers that follow it.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(kWhiteSpace); start != text.npos;) {
        // A hyphen ends a word only after white space: "a - b" gives "a - " and "b", while
        // "well-known" stays whole. At the last word both searches give npos, which takes the rest
        // and ends the loop.
        const auto next = text.find_first_not_of(kSpacers, text.find_first_of(kWhiteSpace, start));
        words.emplace_back(text.substr(start, next - start));
        start = next;
    }
    return words;
}

}  // namespace

std::string masked(std::string_view text) {
    return std::string(std::ranges::count_if(text, startsCharacter), '*');
}

std::string cutTo(std::string text, std::optional<std::size_t> maxLength) {
    if (!maxLength || text.size() <= *maxLength) return text;
    std::size_t length = *maxLength;
    // Looks at the first byte to be cut off. With "é" and a limit of 1, that is 169, so the length
    // drops to 0.
    while (length > 0 && continuesCharacter(text[length])) {
        --length;
    }
    text.resize(length);
    return text;
}

std::string withSingleSpaces(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        if (kWhiteSpace.find(byte) == kWhiteSpace.npos) {
            result += byte;
        } else if (!result.empty() && result.back() != ' ') {
            result += ' ';
        }
    }
    return result;
}

std::string trimmed(std::string_view text) {
    std::string result = withSingleSpaces(text);
    // At most one space can be left at the end by now.
    if (result.ends_with(' ')) result.pop_back();
    return result;
}

std::vector<std::string> wrapped(std::string_view text,
                                 const std::function<bool(const std::string& line)>& fits) {
    std::vector<std::string> lines;
    for (const std::string& piece : QVString::split(text, "\n")) {
        if (piece.empty()) continue;
        std::string line;
        for (const std::string& word : wordsOf(piece)) {
            // An empty line is not tested, so a word too wide for the limit still gets a line.
            if (!line.empty() && !fits(line + word)) lines.push_back(std::exchange(line, {}));
            line += word;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace qv::typedText
