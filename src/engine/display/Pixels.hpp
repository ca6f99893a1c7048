#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.hpp"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// What a picture's colours are, as to its alpha.
enum class Alpha {
    straight,       ///< Not multiplied by the alpha.
    premultiplied,  ///< Multiplied by the alpha already.
    opaque,         ///< Every pixel is opaque, which makes both the same.
};

/// A picture in memory: four bytes a pixel, top row first, not premultiplied unless said so.
struct Pixels {
    Pixels() = default;

    /// A transparent picture.
    explicit Pixels(PixelSize size);

    std::uint8_t* at(int x, int y) { return &rgba[offsetOf(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[offsetOf(x, y)]; }
    Color color(int x, int y) const;

    /// Multiplies the colours by their alpha unless that is done, and tells whether every pixel
    /// is opaque. A picture that came premultiplied counts as not opaque, unless it came `opaque`.
    bool premultiply();
    /// Divides the colours by their alpha, whatever `alpha` says.
    void unpremultiply();

    PixelSize size;
    std::vector<std::uint8_t> rgba;
    Alpha alpha = Alpha::straight;

private:
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * size.width + x) * 4;
    }
};

/// The size that a PNG or JPEG file declares; nothing when it is neither.
std::optional<PixelSize> readPictureSize(std::string_view bytes);
std::optional<PixelSize> readPictureSizeOfFile(const std::string& path);

/// Nothing when the bytes are not a whole picture. The pixels of a picture that the bake tool made
/// for the game come premultiplied.
std::optional<Pixels> decodePicture(std::string_view bytes);

std::string encodePng(const Pixels& pixels);

}  // namespace engine
