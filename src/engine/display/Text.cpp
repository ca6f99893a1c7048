/*
 * Breaks text into lines, paints them into a texture of white letters, and draws that texture
 * tinted with the fill colour. Changes of text or font size go through `layOut()`, which drops the
 * raster; `draw()` makes it anew when it is missing or the screen's scale has changed. Boxes are
 * in content units round the origin, and the density turns them into texture pixels.
 */
#include "engine/display/Text.hpp"

#include "engine/display/Canvas.hpp"
#include "engine/display/Screen.hpp"

namespace engine {
namespace {

/// A very long text is drawn coarser rather than on a texture too large for the graphics card.
constexpr double kLongestRasterSide = 4000;

/// How far, as a share of the font size, letters may reach out of their box.
constexpr double kOverhang = 0.2;

constexpr Vec2 kEmbossOffset{0.5, 0.5};

PixelSize pixelSizeOf(const Bounds& box, double density) {
    return {static_cast<int>(std::lround(box.width() * density)),
            static_cast<int>(std::lround(box.height() * density))};
}

double shareOfSlack(TextAlign align) {
    return align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5 : 1;
}

/// The nudge that puts a corner on a whole pixel, which keeps unscaled letters sharp.
Vec2 snapOffset(Vec2 corner, const Transform& toPixels, double density) {
    // A map that turns, or scales by something other than the density, gets no nudge, as its
    // texels do not match screen pixels anyway. Otherwise a corner at pixel 10.3 with density 2
    // moves by (10 - 10.3) / 2 = -0.15 units.
    if (std::abs(toPixels.a - density) + std::abs(toPixels.d - density) > 1e-6) return {};
    const Vec2 pixel = toPixels.apply(corner);
    return Vec2{std::round(pixel.x) - pixel.x, std::round(pixel.y) - pixel.y} / density;
}

}  // namespace

Text::Text(Params params)
    : params_(std::move(params)), font_(require<SystemFonts>().get(params_.bold)) {
    setPosition(params_.x, params_.y);
    layOut();
}

Text::Text(std::string text, double fontSize)
    : Text(Params{.text = std::move(text), .fontSize = fontSize}) {}

void Text::setText(std::string text) {
    if (text == params_.text) return;
    params_.text = std::move(text);
    layOut();
}

void Text::setFontSize(double size) {
    params_.fontSize = size;
    layOut();
}

void Text::layOut() {
    params_.fontSize = std::max(params_.fontSize, 1.0);
    lines_ = breakIntoLines(params_.text, *font_, params_.fontSize, params_.width);
    // Dereferencing is fine even for an empty text, because `breakIntoLines` gives at least one
    // line.
    const double widest = std::ranges::max_element(lines_, {}, &TextLine::width)->width;
    const double tall = lineHeight() * static_cast<double>(lines_.size());
    box_ = {params_.width > 0 ? params_.width : widest, params_.height > 0 ? params_.height : tall};
    raster_.reset();
}

// A box 3000 units wide on a screen of scale 2 gets min(2, 4000 / 3000), about 1.33 pixels to a
// unit. The members are initialized in the order of their declaration, which must stay: the box
// needs the density, and the texture both. The texture's source keeps `this` and the text by
// address, so a raster has to stay where it was built.
Text::Raster::Raster(const Text& text, double screenScale)
    : screenScale(screenScale),
      density(
          std::min(screenScale, kLongestRasterSide / std::max(text.box_.width, text.box_.height))),
      box(text.inkBox(density)),
      texture(pixelSizeOf(box, density), [&text, this] { return text.paint(box, density); }) {}

// Lengths are rounded up to whole pixels: 10.2 units at density 2 become 21 pixels, or 10.5 units.
// A box of fixed height gets no margin below, since the text is cut off there.
Bounds Text::inkBox(double density) const {
    const auto wholePixels = [&](double units) { return std::ceil(units * density) / density; };
    const double margin = wholePixels(params_.fontSize * kOverhang);
    const Bounds box = centeredBox(box_);
    return {box.xMin - margin, box.yMin - margin, box.xMin + wholePixels(box_.width) + margin,
            box.yMin + wholePixels(box_.height) + (params_.height > 0 ? 0 : margin)};
}

Pixels Text::paint(const Bounds& box, double density) const {
    Pixels pixels(pixelSizeOf(box, density));
    double baseline = -box_.height / 2 + font_->ascent() * params_.fontSize;
    for (const TextLine& line : lines_) {
        // A line of 60 units centred in a box of 100 starts at -50 + 40 * 0.5 = -30.
        const double left =
            -box_.width / 2 + (box_.width - line.width) * shareOfSlack(params_.align);
        font_->paint(line.characters, params_.fontSize * density,
                     Vec2{left - box.xMin, baseline - box.yMin} * density, pixels);
        baseline += lineHeight();
    }
    // Red, green and blue become white and the alpha stays, so one raster serves for every fill
    // colour and for the rims.
    for (std::size_t offset = 0; offset < pixels.rgba.size(); offset += 4) {
        std::fill_n(&pixels.rgba[offset], 3, 255);
    }
    return pixels;
}

void Text::draw(Canvas& canvas) const {
    if (params_.text.empty()) return;
    const double screenScale = require<Screen>().pixelsPerUnit();
    if (!raster_ || raster_->screenScale != screenScale) raster_.emplace(*this, screenScale);

    const Bounds& box = raster_->box;
    const Vec2 snap = snapOffset({box.xMin, box.yMin}, canvas.toPixels(), raster_->density);
    const auto stamp = [&](const Color& color, Vec2 offset) {
        canvas.quad(raster_->texture, kWholeTexture, box, color,
                    Transform::translation(snap + offset));
    };
    if (params_.embossed) {
        // The rims take on the fill's alpha, and are stamped first so that the letters cover all
        // but their edges.
        const Color fade = Color{}.withAlpha(fillColor().a);
        stamp(emboss_.highlight * fade, kEmbossOffset);
        stamp(emboss_.shadow * fade, -kEmbossOffset);
    }
    stamp(fillColor(), {});
}

std::vector<Description> Text::describe() const {
    if (params_.text.empty()) return {};
    return {{Description::Kind::text, params_.text, centeredBox(box_)}};
}

}  // namespace engine
