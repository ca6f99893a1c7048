#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/display/Pixels.hpp"

namespace engine {

/// An outline font. Its measures are fractions of the font size and are not hinted, so a text takes
/// the same room on every screen.
class Font {
public:
    /// Throws a `FileError` when the resource is missing or no font.
    explicit Font(const std::string& file);
    ~Font();

    /// From a line's top to its baseline.
    double ascent() const;
    double lineHeight() const;

    /// How far the pen moves for a character, kerned against the one that follows (or 0).
    double advance(char32_t character, char32_t next) const;
    double widthOf(std::u32string_view text) const;

    /// Adds a line of text to the alpha of `target`. `pen` is on its baseline; all is in pixels.
    void paint(std::u32string_view text, double size, Vec2 pen, Pixels& target) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

/// The system font, opened on first use.
class SystemFonts {
public:
    Ref<const Font> get(bool bold);

private:
    Ref<const Font> regular_;
    Ref<const Font> bold_;
};

}  // namespace engine
