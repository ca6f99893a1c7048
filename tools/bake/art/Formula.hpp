#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Named values. What a scope lacks is looked up in the one around it.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;

    /// Throws if no scope has the name.
    const std::string& at(std::string_view name) const;
};

/// Replaces each formula in braces by its value, innermost first: "M0,{r * 2}" gives "M0,34".
/// Braces that hold a colon are rules of a style sheet, and stay.
std::string fillIn(std::string_view text, const Scope& scope);

/// The number that a formula without braces gives.
double calculate(std::string_view formula, const Scope& scope);

}  // namespace bake
