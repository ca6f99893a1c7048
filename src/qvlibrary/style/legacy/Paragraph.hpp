#pragma once

#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// A text broken into lines by the count of its bytes. The lines are centred on x = 0, and the
/// first lies one line below the origin.
class Paragraph : public Group {
public:
    struct Format {
        double size = 0;
        double lineHeight = 1;  ///< In font sizes.
        std::string font;
        Color color;  ///< Its alpha is not used.
    };

    /// A word that is a lone line feed ends its line.
    Paragraph(std::string_view text, std::size_t width, const Format& format);

    /// The lines joined, each with the blank that ends it.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

namespace QVUI {

Ref<Paragraph> newParagraph(std::string_view text, std::size_t width,
                            const Paragraph::Format& format);

}  // namespace QVUI
}  // namespace qv
