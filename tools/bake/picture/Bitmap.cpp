/*
 * Works on premultiplied 32-bit pixels in memory: it finds what is visible, cuts, halves and
 * pastes, and encodes the result as a PNG. Pixels stay premultiplied through all of these steps,
 * and only the PNG writer divides the colours by alpha. The methods that return a bitmap build a
 * new one, while pasting changes the bitmap in place.
 */
#include "bake/picture/Bitmap.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <png.h>

namespace bake {

// Half of alpha is added before the division to round to the nearest: at alpha 128 a stored 64
// becomes (16320 + 64) / 128 = 128. Zero alpha leaves early, as it cannot divide. A premultiplied
// colour is at most its alpha, so the result fits a byte.
Rgba straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = (pixel >> shift) & 0xFF;
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

namespace {

std::uint32_t mean(const std::array<std::uint32_t, 4>& pixels) {
    // Every other channel, which leaves each the room to be summed in place.
    constexpr std::uint32_t kAlternate = 0x00FF00FF;
    // Adds 2 to both sums in a word, so that the division by four rounds: 1, 1, 0 and 0 give (2 +
    // 2) / 4 = 1. A sum reaches at most 1022, well within its 16 bits.
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint32_t low = kRounding;
    std::uint32_t high = kRounding;
    for (const std::uint32_t pixel : pixels) {
        low += pixel & kAlternate;
        high += (pixel >> 8) & kAlternate;
    }
    // The shift pushes the upper sum's lowest two bits into the top of the lower one; the mask
    // clears them.
    return ((low >> 2) & kAlternate) | (((high >> 2) & kAlternate) << 8);
}

}  // namespace

Bitmap::Bitmap(Size size)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {}

Rect Bitmap::visibleBounds() const {
    int left = width();
    int top = height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` lies one past the last visible column, so it is 0 only if no pixel was found.
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(Rect area) const {
    Bitmap part({area.width, area.height});
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            part.at(x, y) = at(area.x + x, area.y + y);
        }
    }
    return part;
}

// An odd last column or row is dropped: a width of 5 gives 2.
Bitmap Bitmap::halved() const {
    Bitmap half({width() / 2, height() / 2});
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            half.at(x, y) = mean({at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                  at(2 * x + 1, 2 * y + 1)});
        }
    }
    return half;
}

// Clamping the source position repeats the nearest edge pixel outside the source. The target needs
// `extrusion` pixels of room on every side, and the source at least one pixel.
void Bitmap::paste(const Bitmap& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.height() + extrusion; ++row) {
        for (int column = -extrusion; column < source.width() + extrusion; ++column) {
            at(x + column, y + row) = source.at(std::clamp(column, 0, source.width() - 1),
                                                std::clamp(row, 0, source.height() - 1));
        }
    }
}

std::string Bitmap::png() const {
    std::vector<Rgba> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), straightened);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width()),
                    .height = static_cast<png_uint_32>(height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write below replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
