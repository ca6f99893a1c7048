/*
 * Splits a statement into keyword, subject, options and body words, and hands the options out as
 * checked values. Reading an option removes it from the map, so `rejectUnreadOptions` must come
 * after the last read, and a second read of the same name finds nothing.
 */
#include "bake/sound/Statement.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace bake::sound {

Statement::Statement(std::string_view text) {
    // Without a line break the head is the whole text and the body is empty.
    const std::size_t headEnd = std::min(text.find('\n'), text.size());
    body_ = split(text.substr(headEnd), " \n");
    for (const std::string& word : split(text.substr(0, headEnd), " ")) {
        if (const auto equals = word.find('='); equals != std::string::npos) {
            // Cuts at the first equals sign, so a value may contain others. When a name is
            // repeated, the last value wins.
            options_[word.substr(0, equals)] = word.substr(equals + 1);
        } else if (keyword_.empty()) {
            keyword_ = word;
        } else if (subject_.empty()) {
            subject_ = word;
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is not name=value", word));
        }
    }
}

const std::string& Statement::subject() const {
    if (subject_.empty()) throw std::runtime_error(fmt::format("{} needs a name", keyword_));
    return subject_;
}

std::optional<std::string> Statement::text(const std::string& name) {
    auto option = options_.extract(name);
    if (!option) return std::nullopt;
    return std::move(option.mapped());
}

std::string Statement::requiredText(const std::string& name) {
    auto value = text(name);
    // An option written as "name=" counts as missing.
    if (!value || value->empty()) {
        throw std::runtime_error(fmt::format("{} needs {}=", keyword_, name));
    }
    return *value;
}

std::optional<double> Statement::positiveNumber(const std::string& name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    return numberIn(*value, 1, 60'000);
}

double Statement::number(const std::string& name, double fallback, double least, double most) {
    const auto value = text(name);
    // The fallback is not held to the range, so a caller can pass a value outside it to mean "not
    // given", as `Score::readTrack` does with 0 for "to".
    return value ? numberIn(*value, least, most) : fallback;
}

void Statement::rejectUnreadOptions() const {
    if (options_.empty()) return;
    throw std::runtime_error(fmt::format("{} has no option {}", keyword_, options_.begin()->first));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Any one character of `separators` ends a piece, and the `min` turns "none found" into
        // the end of the text.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

double numberIn(std::string_view text, double least, double most) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop` must reach the end, which refuses "12ms". The range test is written as a negation so
    // that NaN, which fails every comparison, is refused too.
    if (error != std::errc{} || stop != end || !(value >= least && value <= most)) {
        throw std::runtime_error(
            fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    }
    return value;
}

}  // namespace bake::sound
