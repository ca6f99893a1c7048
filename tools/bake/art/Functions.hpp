#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws unless the whole text is a number.
double toNumber(std::string_view text);

/// Short, and exact enough for a drawing.
std::string toText(double number);

/// Calls one of the functions that formulas offer. Throws if there is none that fits.
std::string callFunction(std::string_view name, const std::vector<std::string>& arguments);

}  // namespace bake
