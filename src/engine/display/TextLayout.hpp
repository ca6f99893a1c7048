#pragma once

#include <string>
#include <vector>

#include "engine/display/Font.hpp"

namespace engine {

struct TextLine {
    std::u32string characters;
    double width = 0;
};

/// Breaks UTF-8 text into lines at each line feed and, when `maxWidth` is above 0, at the blank
/// before a word that would not fit. A word longer than a line is cut. There is always one line.
std::vector<TextLine> breakIntoLines(std::string_view text, const Font& font, double fontSize,
                                     double maxWidth);

}  // namespace engine
