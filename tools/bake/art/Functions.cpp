/*
 * Holds the functions that formulas can call and the conversions between numbers and text.
 * callFunction finds an entry by name and checks the number of arguments before calling it.
 * Arguments and results are texts, so toNumber reads each number on the way in and toText writes
 * it on the way out, and both throw instead of passing on a bad value.
 */
#include "bake/art/Functions.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/art/Profile.hpp"

namespace bake {
namespace {

using Arguments = const std::vector<std::string>&;

// Formulas give their angles in degrees, while the standard functions take radians.
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

unsigned parseColour(std::string_view text) {
    unsigned rgb = 0;
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour like #RRGGBB", text));
    }
    return rgb;
}

std::string mix(Arguments given) {
    std::string mixed = "#";
    // Red, green and blue are mixed separately. Halfway between #000000 and #FFFFFF each comes to
    // 127.5, which rounds to 128 and gives #808080.
    for (const int shift : {16, 8, 0}) {
        const double from = (parseColour(given[0]) >> shift) & 0xFF;
        const double to = (parseColour(given[1]) >> shift) & 0xFF;
        const double share = std::clamp(toNumber(given[2]), 0.0, 1.0);
        mixed += fmt::format("{:02X}", std::lround(std::lerp(from, to, share)));
    }
    return mixed;
}

// Takes two radii and the number of points, and goes clockwise from the top while switching
// between the radii. Five points make 10 corners, 36 degrees apart. With a first radius of 10 the
// path starts at "M0,-10", as y grows downwards in SVG.
std::string star(Arguments given) {
    const int corners = 2 * static_cast<int>(toNumber(given[2]));
    std::string path;
    for (int i = 0; i < corners; ++i) {
        const double radius = toNumber(given[i % 2]);
        const double angle = radians(360.0 * i / corners);
        path += fmt::format("{}{},{}", i == 0 ? 'M' : 'L', toText(radius * std::sin(angle)),
                            toText(-radius * std::cos(angle)));
    }
    return path + "Z";
}

std::string pick(Arguments given) {
    const double index = toNumber(given[0]);
    // Choices count from 0 and follow the index in the list: "pick(1, 'a', 'b')" gives b, while
    // index 2 throws. A fraction is cut off after this check.
    if (index < 0 || index + 1 >= std::ssize(given)) {
        throw std::runtime_error(fmt::format("pick has no choice {}", given[0]));
    }
    return given[static_cast<std::size_t>(index) + 1];
}

std::string edge(Arguments given) {
    const double margin = given.size() > 4 ? toNumber(given[4]) : 0;
    return Profile(given[0]).edge(toNumber(given[1]), toNumber(given[2]), toNumber(given[3]),
                                  margin);
}

struct Function {
    std::string_view name;
    // The functions index their arguments without checking, so this must cover each one they read
    // unconditionally. Extra arguments are accepted, which lets edge take an optional fifth.
    std::size_t leastArguments;
    std::string (*call)(Arguments);
};

constexpr std::array<Function, 12> kFunctions{{
    {"sin", 1, [](Arguments a) { return toText(std::sin(radians(toNumber(a[0])))); }},
    {"cos", 1, [](Arguments a) { return toText(std::cos(radians(toNumber(a[0])))); }},
    {"abs", 1, [](Arguments a) { return toText(std::abs(toNumber(a[0]))); }},
    {"sqrt", 1, [](Arguments a) { return toText(std::sqrt(toNumber(a[0]))); }},
    {"floor", 1, [](Arguments a) { return toText(std::floor(toNumber(a[0]))); }},
    {"min", 2, [](Arguments a) { return toText(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](Arguments a) { return toText(std::max(toNumber(a[0]), toNumber(a[1]))); }},
    {"mix", 3, mix},
    {"star", 3, star},
    {"pick", 2, pick},
    {"along", 2, [](Arguments a) { return toText(Profile(a[0]).widthAt(toNumber(a[1]))); }},
    {"edge", 4, edge},
}};

}  // namespace

double toNumber(std::string_view text) {
    double number = 0;
    // The whole text must be used up, so "12px" and a number after a blank are refused. from_chars
    // does not depend on the locale.
    if (text.empty() || std::from_chars(text.begin(), text.end(), number).ptr != text.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

std::string toText(double number) {
    if (!std::isfinite(number)) throw std::runtime_error("a formula has no finite value");
    // Rounding leaves traces such as 1.2e-16 for sin(180); these are written as 0, as is a
    // negative zero.
    return fmt::format("{:.7g}", std::abs(number) < 1e-9 ? 0.0 : number);
}

std::string callFunction(std::string_view name, const std::vector<std::string>& arguments) {
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == kFunctions.end() || arguments.size() < function->leastArguments) {
        throw std::runtime_error(
            fmt::format("there is no function {} of {} arguments", name, arguments.size()));
    }
    return function->call(arguments);
}

}  // namespace bake
