/*
 * Loads a font file whole and answers from it through stb_truetype, in pixels at the em size given
 * to the constructor. The constructor sets the font record and the scale that all other methods
 * share, and throws when the bytes are no font. Outlines go to Cairo as path segments only, so
 * filling or stroking them is left to the caller.
 */
#include "bake/font/Typeface.hpp"

#include <cmath>
#include <span>

namespace bake {
namespace {

// Cairo has only cubic curves, so the quadratic one is raised: each new control lies two thirds of
// the way from an end to the old control. Ends 0 and 6 with control 3 give 2 and 4. It starts from
// the current point, so a move must come before it.
void addQuadratic(cairo_t* canvas, const stbtt_vertex& to) {
    double x = 0;
    double y = 0;
    cairo_get_current_point(canvas, &x, &y);
    const auto towards = [](double end, double control) {
        return std::lerp(end, control, 2.0 / 3);
    };
    cairo_curve_to(canvas, towards(x, to.cx), towards(y, to.cy), towards(to.x, to.cx),
                   towards(to.y, to.cy), to.x, to.y);
}

}  // namespace

// stb_truetype keeps a pointer into `bytes_` instead of a copy, so the string must stay unchanged
// as long as the font is used.
Typeface::Typeface(const Path& file, double em) : bytes_(readFile(file)) {
    if (!stbtt_InitFont(&font_, reinterpret_cast<const unsigned char*>(bytes_.data()), 0)) {
        throw SourceError(file, "is not a font");
    }
    scale_ = stbtt_ScaleForMappingEmToPixels(&font_, static_cast<float>(em));
}

bool Typeface::has(int letter) const {
    return stbtt_FindGlyphIndex(&font_, letter) != 0;
}

double Typeface::advance(int letter) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&font_, letter, &advance, nullptr);
    return advance * scale_;
}

double Typeface::kerning(int first, int second) const {
    return stbtt_GetCodepointKernAdvance(&font_, first, second) * scale_;
}

double Typeface::capHeight() const {
    int top = 0;
    stbtt_GetCodepointBox(&font_, 'H', nullptr, nullptr, nullptr, &top);
    return top * scale_;
}

void Typeface::trace(cairo_t* canvas, int letter) const {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font_, letter, &vertices);
    cairo_save(canvas);
    // Fonts count y upwards and Cairo downwards, hence the minus. Cairo transforms points as they
    // are added, so restoring the matrix afterwards leaves the path as it is.
    cairo_scale(canvas, scale_, -scale_);
    for (const stbtt_vertex& to : std::span(vertices, count)) {
        switch (to.type) {
            case STBTT_vmove: cairo_move_to(canvas, to.x, to.y); break;
            case STBTT_vline: cairo_line_to(canvas, to.x, to.y); break;
            case STBTT_vcurve: addQuadratic(canvas, to); break;
            // What remains is the cubic curve of OpenType outlines, which carries both its
            // controls.
            default: cairo_curve_to(canvas, to.cx, to.cy, to.cx1, to.cy1, to.x, to.y);
        }
    }
    cairo_restore(canvas);
    stbtt_FreeShape(&font_, vertices);
}

}  // namespace bake
