#pragma once

#include "qvlibrary/style/Texts.hpp"

namespace qv {

/// Lines of text at a fixed distance, whatever their font's line height. The caller places it.
/// Lines count from 0.
class LineSpacedText : public Group {
public:
    struct Params {
        TextParams text;  ///< Its label is the whole text; the rest holds for each line.
        double lineSpacing = 20;
    };

    explicit LineSpacedText(Params params);

    const std::vector<Ref<TextObject>>& lines() const { return lines_; }

    Ref<TextObject> addLine();

    /// An index that has no line adds one at the end.
    void setLineText(std::size_t index, std::string text);

    /// Empties and hides the line, if there is one.
    void clearLine(std::size_t index);

    /// Gives a line to each stretch between line breaks; empty ones are dropped.
    void setText(std::string_view text);

private:
    Params params_;
    std::vector<Ref<TextObject>> lines_;
};

inline namespace QVStyle {

Ref<LineSpacedText> newLineSpacedText(LineSpacedText::Params params);

}  // namespace QVStyle
}  // namespace qv
