#pragma once

#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// A line of text aligned within a box, with its middle on the box's top edge.
class LegacyLabel : public Group {
public:
    struct Box {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };

    struct Params {
        std::optional<Box> bounds;        ///< Without them the label stays an empty group.
        std::optional<std::string> text;  ///< Needed with `bounds`.
        double size = 20;
        std::string font = kSystemFontBold;
        Color textColor;
        TextAlign align = TextAlign::center;
        bool shadow = false;
        double shadowOffSetY = 1;
    };

    explicit LegacyLabel(Params params);

    void setText(const std::string& text);

    /// Leaves the shadow as it is.
    void setFillColor(const Color& color) override;

private:
    Ref<TextObject> addText(const Color& color, double drop);
    double centerFor(double textWidth) const;

    Params params_;
    Ref<TextObject> shadow_;
    Ref<TextObject> text_;
};

namespace QVUI {

Ref<LegacyLabel> newLabel(LegacyLabel::Params params);

}  // namespace QVUI
}  // namespace qv
