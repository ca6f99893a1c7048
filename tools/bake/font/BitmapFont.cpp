/*
 * Draws a typeface's letters into a page of pictures and describes them in a text file of metrics.
 * `FontWriter` draws and measures each glyph at the finest scale, packs the images into an atlas,
 * then writes one line per letter and the kerning pairs. Glyphs, images and packed places share
 * one index, so all three must stay in the same order.
 */
#include "bake/font/BitmapFont.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bake/font/Typeface.hpp"
#include "bake/picture/Canvas.hpp"
#include "bake/picture/Sheet.hpp"
#include "bake/picture/Variants.hpp"

namespace bake {
namespace {

constexpr std::uint32_t kInk = 0x3A1D3B;
constexpr std::u32string_view kBeyondLatin1 = U"Œœ–—‘’“”•…€₩₹₺₽™−";

/// The height of a line of text as a share of its size. Capitals are centred in it.
constexpr double kLineBox = 1.3;

/// Clear pixels inside a glyph's rectangle, for its edge to fade out in the coarser variants.
constexpr int kFringe = 2;

struct Glyph {
    int letter = 0;
    Rect box;  ///< From the pen on the baseline; empty for a blank.
};

std::vector<int> lettersOf(const Typeface& typeface) {
    std::vector<int> letters;
    for (int letter = ' '; letter <= 0xFF; ++letter) {
        letters.push_back(letter);
    }
    letters.insert(letters.end(), kBeyondLatin1.begin(), kBeyondLatin1.end());
    // The range also covers control codes, which drop out here unless the typeface has them.
    std::erase_if(letters, [&](int letter) { return !typeface.has(letter); });
    return letters;
}

// Splits 0xRRGGBB into shares of one: 0xFF5E57 gives 1, 94 / 255 and 87 / 255. The top byte must
// be zero, as red is not masked.
void setColour(cairo_t* canvas, std::uint32_t rgb) {
    cairo_set_source_rgb(canvas, (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// Integer division drops the remainder. If the scale were 4, 13 would become 16 / 4 * 4 = 16, and
// 12 would stay 12.
int roundedUpToBase(int pixels) {
    return (pixels + kFinestScale - 1) / kFinestScale * kFinestScale;
}

class FontWriter {
public:
    explicit FontWriter(const FontDesign& design)
        : design_(design),
          base_(design.sharpestSize * kFinestScale),
          typeface_(design.typeface, design.em * base_) {}

    void write(const Output& output) const {
        std::vector<Glyph> glyphs;
        std::vector<Bitmap> images;
        for (const int letter : lettersOf(typeface_)) {
            glyphs.push_back({letter});
            images.push_back(draw(glyphs.back()));
        }
        const Atlas page = makeAtlas(images);

        std::string text = header(page.picture);
        // One more than the glyphs, for the line break that follows. It has an empty box and no
        // image.
        text += fmt::format("chars count={}\n", glyphs.size() + 1);
        text += charLine({'\n'}, {});
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // Places are scaled up to the finest variant's pixels, the unit of the glyph boxes.
            text += charLine(glyphs[i], page.packing.places[i] * kFinestScale);
        }
        output.write(design_.name.string() + ".fnt", text + kerningLines());
        writeVariants(output, design_.name.string(), page.picture);
    }

private:
    int pixels(double share) const { return static_cast<int>(std::lround(share * base_)); }

    /// Measures the glyph, and gives an image that starts at its box's corner.
    Bitmap draw(Glyph& glyph) const {
        // The pen has half a text size of room to its left, one and a half above, one below and
        // two to its right. Ink beyond that is cut off.
        const int penX = base_ / 2;
        const int penY = base_ * 3 / 2;
        Bitmap image({base_ * 5 / 2, base_ * 5 / 2});
        paint(image, glyph.letter, penX, penY);

        const Rect ink = image.visibleBounds();
        // A blank such as the space keeps its empty box but still yields a small image, so that
        // the indexes stay in step.
        if (ink.width == 0) return Bitmap({kFinestScale, kFinestScale});
        const Rect area{ink.x - kFringe, ink.y - kFringe, ink.width + 2 * kFringe,
                        ink.height + 2 * kFringe};
        // Moves the origin to the pen. Ink that starts 3 pixels right of it gives x = 3 - 2 = 1.
        glyph.box = {area.x - penX, area.y - penY, area.width, area.height};
        // Just the image is rounded up to whole base pixels; the box keeps the measured size, so
        // the padding at the right and bottom stays outside the glyph.
        return image.cropped(
            {area.x, area.y, roundedUpToBase(area.width), roundedUpToBase(area.height)});
    }

    void paint(Bitmap& image, int letter, int penX, int penY) const {
        const Canvas canvas(image);
        cairo_translate(canvas, penX, penY);
        if (design_.outline > 0) {
            setColour(canvas, kInk);
            // Half of a stroke lies inside the letter's edge, so the width is twice the reach.
            cairo_set_line_width(canvas, 2 * design_.outline * base_);
            cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
            // The ink is painted lowered first and then in place. Each pass undoes its own shift,
            // and the fill clears the path that the stroke preserved.
            for (const int drop : {pixels(design_.drop), 0}) {
                cairo_translate(canvas, 0, drop);
                typeface_.trace(canvas, letter);
                cairo_stroke_preserve(canvas);
                cairo_fill(canvas);
                cairo_translate(canvas, 0, -drop);
            }
        }
        // The letter itself comes last, so that it covers the inner half of the ink.
        setColour(canvas, design_.colour);
        typeface_.trace(canvas, letter);
        cairo_fill(canvas);
    }

    std::string header(const Bitmap& page) const {
        // `size` carries the height of the line box, 1.3 times the text's size, while `base`
        // carries the text's size itself.
        return fmt::format(
            "info face=\"{0}\" size={1} unicode=1 outline=0\n"
            "common lineHeight={2} base={3} scaleW={4} scaleH={5} pages=1\n"
            "page id=0 file=\"{0}.png\"\n",
            design_.name.filename().string(), pixels(kLineBox), pixels(design_.lineHeight), base_,
            page.width(), page.height());
    }

    std::string charLine(const Glyph& glyph, Rect place) const {
        // Counted from the top of the line box. With a box of 130 and capitals of 70, the baseline
        // is at 100, which leaves 30 above and below them. Glyph boxes above the baseline have a
        // negative y, so one at -72 gets the offset 28.
        const long baseline = std::lround((pixels(kLineBox) + typeface_.capHeight()) / 2);
        // The line break is never looked up in the typeface and gets no tracking.
        const double advance =
            glyph.letter == '\n' ? 0 : typeface_.advance(glyph.letter) + design_.tracking * base_;
        return fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
            glyph.letter, place.x, place.y, glyph.box.width, glyph.box.height, glyph.box.x,
            baseline + glyph.box.y, std::lround(advance));
    }

    /// Only between ASCII letters and signs, which keeps the file quick to load.
    std::string kerningLines() const {
        std::string lines;
        int count = 0;
        for (int first = '!'; first <= '~'; ++first) {
            for (int second = '!'; second <= '~'; ++second) {
                const long amount = std::lround(typeface_.kerning(first, second));
                // Amounts that round to less than two pixels of the finest variant are left out.
                if (std::abs(amount) < 2) continue;
                lines +=
                    fmt::format("kerning first={} second={} amount={}\n", first, second, amount);
                ++count;
            }
        }
        // The count goes first in the file but is known only after the loops.
        return fmt::format("kernings count={}\n{}", count, lines);
    }

    // A reference, so the design must outlive the writer. `base_` must stay declared before
    // `typeface_`, whose initialiser uses it.
    const FontDesign& design_;
    int base_;
    Typeface typeface_;
};

}  // namespace

void writeBitmapFont(const Output& output, const FontDesign& design) {
    FontWriter(design).write(output);
}

}  // namespace bake
