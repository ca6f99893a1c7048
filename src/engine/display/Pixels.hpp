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

/// A picture in memory: four bytes a pixel, top row first, not premultiplied unless said so.
struct Pixels {
    Pixels() = default;

    /// A transparent picture.
    explicit Pixels(PixelSize size);

    std::uint8_t* at(int x, int y) { return &rgba[offsetOf(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[offsetOf(x, y)]; }
    Color color(int x, int y) const;

    /// Multiplies the colours by their alpha, and tells whether every pixel is opaque.
    bool premultiply();
    void unpremultiply();

    PixelSize size;
    std::vector<std::uint8_t> rgba;

private:
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * size.width + x) * 4;
    }
};

/// The size that a PNG or JPEG file declares; nothing when it is neither.
std::optional<PixelSize> readPictureSize(std::string_view bytes);
std::optional<PixelSize> readPictureSizeOfFile(const std::string& path);

/// Nothing when the bytes are not a whole picture.
std::optional<Pixels> decodePicture(std::string_view bytes);

std::string encodePng(const Pixels& pixels);

}  // namespace engine
