/*
 * Decodes UTF-8 and splits it into measured lines, first at line feeds and then, if a width is
 * given, at the words of each paragraph. Fitting is done in ems, so the font size enters only in
 * the limit and in the finished widths.
 */
#include "engine/display/TextLayout.hpp"

#include <utf8cpp/utf8.h>

namespace engine {
namespace {

std::u32string decode(std::string_view text) {
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    std::erase(characters, U'\r');
    std::ranges::replace(characters, U'\t', U' ');
    return characters;
}

/// How many characters of a paragraph go on its first line.
std::size_t fitting(std::u32string_view text, const Font& font, double maxEms) {
    double pen = 0;
    std::size_t wordEnd = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U' ') {
            // The first character is taken even if it is too wide, so each line makes progress and
            // the caller's loop ends. Blanks are never refused; they may hang over the edge.
            if (i > 0 && pen + font.advance(text[i], 0) > maxEms) return wordEnd > 0 ? wordEnd : i;
        } else if (i > 0 && text[i - 1] != U' ') {
            wordEnd = i;
        }
        pen += font.advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    }
    return text.size();
}

}  // namespace

std::vector<TextLine> breakIntoLines(std::string_view text, const Font& font, double fontSize,
                                     double maxWidth) {
    // A text that is given its own width back must still fit.
    const double maxEms = (maxWidth + 1e-6) / fontSize;
    const std::u32string characters = decode(text);
    std::vector<TextLine> lines;
    // With `<=`, an empty text still gives one line, and "a\n" gives two, the second empty.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        auto rest = std::u32string_view(characters).substr(start, end - start);
        do {
            const auto line =
                rest.substr(0, maxWidth > 0 ? fitting(rest, font, maxEms) : rest.size());
            lines.push_back({std::u32string(line), font.widthOf(line) * fontSize});
            // Blanks at a wrap go to neither line.
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', line.size()), rest.size()));
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
