#pragma once

#include <string>

#include <cairo.h>
#include <stb/stb_truetype.h>

#include "bake/core/Files.hpp"

namespace bake {

/// The outlines and spacing of a TrueType or OpenType font, in pixels at one size.
class Typeface {
public:
    Typeface(const Path& file, double em);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool has(int letter) const;
    double advance(int letter) const;
    double kerning(int first, int second) const;
    double capHeight() const;

    /// Adds the letter's outline to the current path, with the pen on the baseline at the origin.
    void trace(cairo_t* canvas, int letter) const;

private:
    std::string bytes_;
    stbtt_fontinfo font_{};
    double scale_ = 0;
};

}  // namespace bake
