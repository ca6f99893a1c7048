/*
 * Decodes pictures into rows of four-byte RGBA pixels, converts them between straight and
 * premultiplied alpha, and encodes them as PNG. `alpha` records which form the bytes are in, and
 * the conversions update it along with them. Decoding reads the size from the header first, so
 * that an oversized picture is refused before its pixels are unpacked.
 */
#include "engine/display/Pixels.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/display/PngChunks.hpp"

namespace engine {
namespace {

constexpr int kChannels = 4;

/// Keeps a forged header from asking for gigabytes.
constexpr int kLongestSide = 8192;

const stbi_uc* dataOf(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

bool allOpaque(const Pixels& pixels) {
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += kChannels) {
        if (pixels.rgba[alpha] != 255) return false;
    }
    return true;
}

// Both sides must lie between 1 and `kLongestSide`, which holds the RGBA bytes to 256 MiB.
std::optional<PixelSize> checked(PixelSize size) {
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (shorter < 1 || longer > kLongestSide) return std::nullopt;
    return size;
}

}  // namespace

Pixels::Pixels(PixelSize size)
    : size(size), rgba(static_cast<std::size_t>(size.width) * size.height * kChannels) {}

Color Pixels::color(int x, int y) const {
    const std::uint8_t* pixel = at(x, y);
    return Color::bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Returns whether every pixel is opaque. Pixels not marked straight are left alone, so a second
// call does not darken them again.
bool Pixels::premultiply() {
    if (alpha != Alpha::straight) return alpha == Alpha::opaque;
    bool opaque = true;
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end;
         pixel += kChannels) {
        const unsigned opacity = pixel[3];
        if (opacity == 255) continue;
        opaque = false;
        // Adding 127 rounds to the nearest: 131 at opacity 128 becomes 66, where plain division
        // would give 65.
        pixel[0] = (pixel[0] * opacity + 127) / 255;
        pixel[1] = (pixel[1] * opacity + 127) / 255;
        pixel[2] = (pixel[2] * opacity + 127) / 255;
    }
    alpha = opaque ? Alpha::opaque : Alpha::premultiplied;
    return opaque;
}

// Does not look at `alpha` first, so it must be called on premultiplied pixels only; straight ones
// would be brightened.
void Pixels::unpremultiply() {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end;
         pixel += kChannels) {
        const unsigned opacity = pixel[3];
        // At opacity 0 there is nothing to divide by, and at 255 nothing would change.
        if (opacity == 0 || opacity == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // 66 at opacity 128 goes back to 131. A channel above its opacity would pass 255,
            // hence the cap.
            pixel[channel] = std::min(255U, (pixel[channel] * 255 + opacity / 2) / opacity);
        }
    }
    alpha = Alpha::straight;
}

std::optional<PixelSize> readPictureSize(std::string_view bytes) {
    PixelSize size;
    const bool known = stbi_info_from_memory(dataOf(bytes), static_cast<int>(bytes.size()),
                                             &size.width, &size.height, nullptr);
    return known ? checked(size) : std::nullopt;
}

std::optional<PixelSize> readPictureSizeOfFile(const std::string& path) {
    PixelSize size;
    const bool known = stbi_info(path.c_str(), &size.width, &size.height, nullptr);
    return known ? checked(size) : std::nullopt;
}

std::optional<Pixels> decodePicture(std::string_view bytes) {
    if (!readPictureSize(bytes)) return std::nullopt;
    PixelSize size;
    // The pointer frees the decoder's memory on every way out, even if making `pixels` throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(dataOf(bytes), static_cast<int>(bytes.size()), &size.width,
                              &size.height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    Pixels pixels(size);
    // The sizes agree because the decoder was asked for `kChannels` whatever the file holds.
    std::memcpy(pixels.rgba.data(), decoded.get(), pixels.rgba.size());
    // A PNG in the game's form already holds premultiplied colours, so it is only labelled, not
    // converted.
    if (isGamePng(bytes)) pixels.alpha = allOpaque(pixels) ? Alpha::opaque : Alpha::premultiplied;
    return pixels;
}

// Writes the bytes as they stand, without regard to `alpha`. PNG colours are by definition
// straight, so premultiplied pixels need `unpremultiply` first if other readers are to see them
// rightly.
std::string encodePng(const Pixels& pixels) {
    std::string png;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
    };
    // A stride of 0 tells the writer that the rows are tightly packed.
    if (!stbi_write_png_to_func(append, &png, pixels.size.width, pixels.size.height, kChannels,
                                pixels.rgba.data(), 0)) {
        throw std::runtime_error("cannot encode a picture");
    }
    return png;
}

}  // namespace engine
