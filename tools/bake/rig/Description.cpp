/*
 * Reads descriptions and expands what is written once for both sides. An entry is doubled as text:
 * it is dumped, its marks are replaced, and the result is parsed again. This goes from the outside
 * in, so an outer mark also settles the side of everything within its entry.
 */
#include "bake/rig/Description.hpp"

#include <cmath>

namespace bake {
namespace {

std::string replaced(std::string text, std::string_view mark, std::string_view value) {
    // The search goes on at the replacement itself, so `value` must not contain `mark`, or the
    // loop would not end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::string onSide(const std::string& text, int side) {
    // For side 1, "arm#" becomes "arm1" and "8 * $side" becomes "8 * (-1)"; the brackets keep the
    // minus apart from an operator before it.
    return replaced(replaced(text, "#", std::to_string(side)), "$side", side == 1 ? "(-1)" : "1");
}

/// The value for both sides if `name` asks for that, else the value alone, each with its name.
std::vector<std::pair<std::string, Description>> copiesOf(const std::string& name,
                                                          const Description& value) {
    if (name.find('#') == std::string::npos) return {{name, value}};
    return {{onSide(name, 1), Description::parse(onSide(value.dump(), 1))},
            {onSide(name, 2), Description::parse(onSide(value.dump(), 2))}};
}

Description withBothSides(const Description& value) {
    if (value.is_primitive()) return value;
    Description expanded(value.type());
    for (const auto& [key, item] : value.items()) {
        // Plain texts in a list go by their index here, so a "#" in them, as in a colour, doubles
        // nothing.
        const std::string name =
            value.is_array() && item.is_object() ? item.value("name", "") : key;
        for (const auto& [sideName, copy] : copiesOf(name, item)) {
            (value.is_array() ? expanded.emplace_back() : expanded[sideName]) = withBothSides(copy);
        }
    }
    return expanded;
}

}  // namespace

Description readDescription(const Path& file) {
    return blaming(file, [&] {
        return withBothSides(Description::parse(readFile(file), nullptr, /*allow_exceptions=*/true,
                                                /*ignore_comments=*/true));
    });
}

const Description& member(const Description& record, const std::string& key) {
    // It is static because a reference to it is returned.
    static const Description kNothing;
    const auto found = record.find(key);
    return found == record.end() ? kNothing : *found;
}

double numberOf(const Description& value, const Scope& scope) {
    return value.is_string() ? calculate(value.get<std::string>(), scope) : value.get<double>();
}

Description rounded(double number) {
    // Four decimals are kept, and whole results become integers: 0.33333 gives 0.3333, and 2.00001
    // gives 2.
    const double near = std::round(number * 10000) / 10000;
    return near == std::floor(near) ? Description(std::lround(near)) : Description(near);
}

}  // namespace bake
