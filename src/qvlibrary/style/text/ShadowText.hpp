#pragma once

#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// A text over offset copies of itself. `setFillColor` colours the main text alone.
class ShadowText : public TextObject {
public:
    struct Shadow {
        std::optional<std::string> font;  ///< The main text's when absent.
        std::optional<double> size;
        std::vector<Vec2> offsets;  ///< A copy for each; with none, one right beneath the text.
        Color color;
    };

    ShadowText(const Params& params, const Shadow& shadow);

    const Ref<TextObject>& main() const { return main_; }
    const std::vector<Ref<TextObject>>& textShadows() const { return textShadows_; }
    const Ref<TextObject>& shadow() const { return textShadows_.back(); }

    void setShadowTextColor(const Color& color);

    const std::string& text() const override { return main_->text(); }
    void setText(std::string text) override;
    double fontSize() const override { return main_->fontSize(); }
    void setFontSize(double size) override;
    void setFillColor(const Color& color) override;

private:
    Ref<TextObject> main_;
    std::vector<Ref<TextObject>> textShadows_;
};

}  // namespace qv
