#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/TextLayout.hpp"

namespace engine {

enum class TextAlign { left, center, right };

/// Text in the system font, white at first, centred on its position.
class Text : public DisplayObject {
public:
    struct Params {
        std::string text;
        double x = 0;
        double y = 0;
        double width = 0;   ///< Above 0: the width of the box, at which lines wrap.
        double height = 0;  ///< Above 0: the height of the box, below which the text is cut off.
        double fontSize = 16;
        bool bold = false;
        TextAlign align = TextAlign::left;
        bool embossed = false;
    };

    /// The rims of embossed text.
    struct Emboss {
        Color highlight = Color::grey(1, 0.55);
        Color shadow = Color::grey(0, 0.5);
    };

    explicit Text(Params params);
    Text(std::string text, double fontSize);

    const std::string& text() const { return params_.text; }
    void setText(std::string text);

    double fontSize() const { return params_.fontSize; }
    void setFontSize(double size);

    const std::vector<TextLine>& lines() const { return lines_; }
    double lineHeight() const { return font_->lineHeight() * params_.fontSize; }

    std::optional<Bounds> localBounds() const override { return centeredBox(box_); }
    void draw(Canvas& canvas) const override;
    std::vector<Description> describe() const override;

private:
    /// The letters as a picture, made when they are first drawn.
    struct Raster {
        Raster(const Text& text, double screenScale);

        double screenScale;
        double density;
        Bounds box;
        Texture texture;
    };

    void layOut();
    Bounds inkBox(double density) const;
    Pixels paint(const Bounds& box, double density) const;

    Params params_;
    Emboss emboss_;
    Ref<const Font> font_;
    std::vector<TextLine> lines_;
    Size box_;
    mutable std::optional<Raster> raster_;
};

}  // namespace engine
