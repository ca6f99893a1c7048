/*
 * Turns numbers into short text and back, refusing text that is not a number from end to end.
 */
#include "engine/base/Numbers.hpp"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

std::string formatNumber(double number) {
    // Negative zero equals 0 and so loses its sign; 0.1 + 0.2 prints as 0.3.
    return number == 0 ? "0" : fmt::format("{:.14g}", number);
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // `from_chars` does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);

    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // `end` stops short of `last` for text like `12px`, and `from_chars` reads `inf` and `nan`,
    // hence the test for finiteness.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace engine
