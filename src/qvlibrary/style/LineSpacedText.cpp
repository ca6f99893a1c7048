/*
 * Stacks separate text objects at a fixed spacing and reuses them when the text changes. setText
 * splits its input and goes through setLineText, which adds lines as needed; lines left over are
 * hidden, not removed, so lines() can hold more than are showing.
 */
#include "qvlibrary/style/LineSpacedText.hpp"

namespace qv {

LineSpacedText::LineSpacedText(Params params) : params_(std::move(params)) {
    setAnchorChildren(true);
    // Takes the label out of the params, because addLine builds from them and a new line must not
    // start with the whole text.
    setText(std::exchange(params_.text.label, {}));
}

Ref<TextObject> LineSpacedText::addLine() {
    auto line = put(newMultilineText(params_.text));
    // The count before the line is appended serves as its index: with a spacing of 20 the third
    // line lies at 40.
    line->setY(params_.lineSpacing * static_cast<double>(lines_.size()));
    return lines_.emplace_back(std::move(line));
}

void LineSpacedText::setLineText(std::size_t index, std::string text) {
    const auto line = index < lines_.size() ? lines_[index] : addLine();
    line->setText(std::move(text));
    line->setVisible(true);
}

void LineSpacedText::clearLine(std::size_t index) {
    if (index >= lines_.size()) return;
    lines_[index]->setText("");
    lines_[index]->setVisible(false);
}

void LineSpacedText::setText(std::string_view text) {
    constexpr std::string_view kBreaks = "\r\n";
    std::size_t index = 0;
    for (auto start = text.find_first_not_of(kBreaks); start != text.npos; ++index) {
        const auto end = text.find_first_of(kBreaks, start);
        // At the last stretch end is npos; substr then stops at the end of the text, and the
        // search below gives npos and ends the loop.
        setLineText(index, std::string(text.substr(start, end - start)));
        start = text.find_first_not_of(kBreaks, end);
    }
    for (; index < lines_.size(); ++index) {
        clearLine(index);
    }
}

Ref<LineSpacedText> QVStyle::newLineSpacedText(LineSpacedText::Params params) {
    return make<LineSpacedText>(std::move(params));
}

}  // namespace qv
