/*
 * Measures and paints text with FreeType. Measures come from unscaled font units divided by the
 * em, so they hold for any size; paint() multiplies the same advances by the size, which keeps
 * painted text as wide as widthOf() says. paint() also sets the size and transform of the shared
 * face, so calls on one font must not overlap.
 */
#include "engine/display/Font.hpp"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

/// FreeType counts pixels in 64ths.
FT_Pos toFixed(double pixels) {
    // For example, 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

// Clips the glyph to the target: with left at -3, the loop starts at x = 0 and reads the glyph's
// column 3. Overlapping glyphs add up to at most 255, so 200 and 100 do not wrap round.
void addCoverage(const FT_Bitmap& glyph, int left, int top, Pixels& target) {
    const int right = std::min(left + static_cast<int>(glyph.width), target.size.width);
    const int bottom = std::min(top + static_cast<int>(glyph.rows), target.size.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            std::uint8_t& alpha = target.at(x, y)[3];
            alpha = std::min(255, alpha + glyph.buffer[(y - top) * glyph.pitch + x - left]);
        }
    }
}

}  // namespace

struct Font::Face {
    // Closing the library closes its face too. This runs before the members go, so bytes is still
    // there.
    ~Face() { FT_Done_FreeType(library); }

    double inEms(FT_Long fontUnits) const {
        return static_cast<double>(fontUnits) / face->units_per_EM;
    }

    // FreeType reads the font from here without copying it, so it must stay unchanged as long as
    // the face is open.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
    auto bytes = require<Files>().read(file, Directory::resource);
    if (!bytes) throw FileError(fmt::format("the font {} is missing", file));
    face_->bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(face_->bytes.data());
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Memory_Face(face_->library, data, std::ssize(face_->bytes), 0, &face_->face) != 0 ||
        !FT_IS_SCALABLE(face_->face)) {
        throw FileError(fmt::format("the font {} is damaged", file));
    }
}

Font::~Font() = default;

double Font::ascent() const {
    return face_->inEms(face_->face->ascender);
}

double Font::lineHeight() const {
    // The descender is usually negative, so subtracting it adds the part below the baseline: 1900
    // and -500 at 2000 units per em give 1.2.
    return face_->inEms(face_->face->ascender - face_->face->descender);
}

double Font::advance(char32_t character, char32_t next) const {
    FT_Face face = face_->face;
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    FT_Vector kerning{};
    if (next != 0 && FT_HAS_KERNING(face)) {
        FT_Get_Kerning(face, glyph, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
    }
    return face_->inEms(advance + kerning.x);
}

double Font::widthOf(std::u32string_view text) const {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    }
    return width;
}

void Font::paint(std::u32string_view text, double size, Vec2 pen, Pixels& target) const {
    FT_Face face = face_->face;
    // At 72 dots per inch a point is a pixel, and a width of 0 means the same as the height.
    if (FT_Set_Char_Size(face, 0, toFixed(size), 72, 72) != 0) return;
    const int baseline = static_cast<int>(std::lround(pen.y));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The whole part of the pen picks the column and the rest shifts the outline before
        // rendering: 10.25 gives column 10 and a shift of 16/64. This keeps the spacing even
        // without hinting.
        const double column = std::floor(pen.x);
        FT_Vector shift{toFixed(pen.x - column), 0};
        FT_Set_Transform(face, nullptr, &shift);
        if (FT_Load_Char(face, text[i], FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ==
            0) {
            addCoverage(face->glyph->bitmap, static_cast<int>(column) + face->glyph->bitmap_left,
                        baseline - face->glyph->bitmap_top, target);
        }
        // The pen moves on even when a glyph could not be loaded, which leaves a gap of its width.
        pen.x += size * advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    }
    FT_Set_Transform(face, nullptr, nullptr);
}

Ref<const Font> SystemFonts::get(bool bold) {
    auto& font = bold ? bold_ : regular_;
    // If opening throws, the handle stays empty and the next call tries again.
    if (!font) font = std::make_shared<Font>(bold ? "fonts/system-bold.ttf" : "fonts/system.ttf");
    return font;
}

}  // namespace engine
