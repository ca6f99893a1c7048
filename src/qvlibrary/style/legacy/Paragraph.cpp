/*
 * Breaks a text into lines by byte count and adds one text object a line to the group. `fillLines`
 * does the breaking; the constructor stacks its lines and joins them in `text_`.
 */
#include "qvlibrary/style/legacy/Paragraph.hpp"

#include "qvlibrary/core/util/QVString.hpp"

namespace qv {
namespace {

std::vector<std::string> fillLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines(1);
    for (const auto& word : QVString::split(text, " ")) {
        // The blank after the last word is not counted: at width 6, "ab cd ef" becomes "ab cd "
        // and "ef ".
        if (word == "\n" || lines.back().size() + word.size() > width) lines.emplace_back();
        if (word != "\n") lines.back() += word + " ";
    }
    return lines;
}

}  // namespace

Paragraph::Paragraph(std::string_view text, std::size_t width, const Format& format) {
    for (const auto& line : fillLines(text, width)) {
        // `numChildren` is the number of lines added so far: size 20 and line height 1.5 give y =
        // 30, then 60.
        makeText({.text = line,
                  .y = format.size * format.lineHeight * (numChildren() + 1),
                  .font = format.font,
                  .fontSize = format.size,
                  .parent = this});
        text_ += line;
    }
    Group::setFillColor(format.color.withAlpha(1));
}

Ref<Paragraph> QVUI::newParagraph(std::string_view text, std::size_t width,
                                  const Paragraph::Format& format) {
    return make<Paragraph>(text, width, format);
}

}  // namespace qv
