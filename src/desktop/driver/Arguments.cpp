/*
 * Splits one command line into words from the left and turns them into numbers, points or text.
 * All of it works on one view, which trim() narrows at both ends and word() then shortens from the
 * front, so the order of calls is the order of the words. The viewed text must outlive the object.
 */
#include "desktop/driver/Arguments.hpp"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace desktop {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr double kLargestNumber = 1e10;

template <class Number>
Number parse(std::string_view word, std::string_view wanted) {
    // std::from_chars takes no plus sign, so one is dropped first.
    const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
    const char* end = digits.data() + digits.size();
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Written as a negation so that NaN, which compares false with everything, is refused along
    // with infinity.
    if (error != std::errc() || stop != end || !(std::fabs(number) <= kLargestNumber)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {} in range", word, wanted));
    }
    return number;
}

}  // namespace

std::string_view Arguments::word() {
    trim();
    if (rest_.empty()) throw std::invalid_argument("too few words");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return word;
}

double Arguments::number() {
    return parse<double>(word(), "a number");
}

int Arguments::wholeNumber() {
    return parse<int>(word(), "a whole number");
}

engine::Vec2 Arguments::point() {
    return {number(), number()};
}

std::string Arguments::rest() {
    const std::string first(word());
    return first + std::string(std::exchange(rest_, {}));
}

void Arguments::finish() {
    trim();
    if (!rest_.empty()) throw std::invalid_argument("too many words");
}

void Arguments::trim() {
    // With only blanks left the search gives npos, which min() turns into the whole length.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
}

}  // namespace desktop
