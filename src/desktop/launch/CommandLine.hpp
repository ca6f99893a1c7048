#pragma once

#include <string>
#include <string_view>

#include "desktop/launch/Options.hpp"

namespace desktop {

// Both give nothing when "--help" or "--version" has been answered, and throw for a bad option.
std::optional<Options> readGameOptions(int argc, const char* const* argv);
std::optional<DriverOptions> readDriverOptions(int argc, const char* const* argv);

/// Reads "640x960". Throws for anything else, and for a size that no device has.
PixelSize parseScreenSize(const std::string& text);

/// Runs a program's body, and gives its exit status. What it throws is printed as one line.
int runProgram(std::string_view name, const Action& body);

}  // namespace desktop
