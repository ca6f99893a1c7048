#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Rect operator*(int scale) const {
        return {x * scale, y * scale, width * scale, height * scale};
    }
    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and alpha.
using Rgba = std::array<std::uint8_t, 4>;

/// A pixel as Cairo keeps it, with its colours divided by its alpha again.
Rgba straightened(std::uint32_t pixel);

/// Pixels as Cairo keeps them: 0xAARRGGBB with premultiplied alpha, row after row.
class Bitmap {
public:
    Bitmap() = default;
    /// All transparent.
    explicit Bitmap(Size size);

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    std::uint32_t* data() { return pixels_.data(); }
    std::uint32_t& at(int x, int y) { return pixels_[y * size_.width + x]; }
    std::uint32_t at(int x, int y) const { return pixels_[y * size_.width + x]; }

    /// The smallest rectangle around all that is not transparent; empty if nothing is.
    Rect visibleBounds() const;

    Bitmap cropped(Rect area) const;

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    /// Copies `source` to (x, y), and repeats its outermost pixels `extrusion` times around it.
    void paste(const Bitmap& source, int x, int y, int extrusion = 0);

    /// The bytes of an RGBA PNG file, whose alpha is straight.
    std::string png() const;

private:
    Size size_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace bake
