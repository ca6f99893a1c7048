/*
 * Writes bitmaps as PNG files whose pixel data is split into bands that can be inflated
 * separately, and reads PNG files back into premultiplied pixels. Writing turns the bitmap into
 * unfiltered rows, compresses these band by band and wraps each band in a chunk. A private chunk
 * ahead of the pixels marks such files. Reading looks for that mark to decide whether the colours
 * still need multiplying by alpha.
 */
#include "bake/picture/GamePng.hpp"

#include <stdexcept>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace bake {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

// PNG stores its numbers with the high byte first, whatever the machine's order.
void appendNumber(std::string& bytes, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.push_back(static_cast<char>(number >> shift & 0xFF));
    }
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendNumber(png, static_cast<std::uint32_t>(data.size()));
    // The check covers type and data but not the length, so it starts behind the length just
    // written.
    const std::size_t start = png.size();
    png.append(type).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + start);
    appendNumber(png, crc32(0, checked, static_cast<uInt>(png.size() - start)));
}

/// As the game multiplies a straight colour by its alpha.
std::uint8_t premultiplied(std::uint8_t colour, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where
    // plain division gives 100.
    return static_cast<std::uint8_t>((colour * alpha + 127) / 255);
}

/// Each row behind its filter byte, which says that it is not filtered.
std::vector<std::uint8_t> unfilteredRows(const Bitmap& bitmap) {
    const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(bitmap.width());
    std::vector<std::uint8_t> rows(rowBytes * bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        // Skips the filter byte, which the vector has already set to 0, meaning no filter.
        std::uint8_t* pixel = rows.data() + y * rowBytes + 1;
        for (int x = 0; x < bitmap.width(); ++x, pixel += 4) {
            // The colours are divided and multiplied again instead of copied, so that their
            // rounding is that of `premultiplied`, not Cairo's.
            const Rgba straight = straightened(bitmap.at(x, y));
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = premultiplied(straight[channel], straight[3]);
            }
            pixel[3] = straight[3];
        }
    }
    return rows;
}

/// One zlib stream whose compression starts afresh at each band, a band a chunk.
std::vector<std::string> compressedBands(const std::vector<std::uint8_t>& rows, int height) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("no memory");
    const std::size_t rowBytes = rows.size() / height;
    std::vector<std::string> bands;
    for (int top = 0; top < height; top += kBandRows) {
        // The last band may be shorter: a height of 70 gives bands of 32, 32 and 6 rows.
        const bool last = top + kBandRows >= height;
        const std::size_t bytes = rowBytes * std::min(kBandRows, height - top);
        // The bound is meant for a stream finished in one call; the extra bytes leave room for the
        // marker that a flush adds.
        std::string band(deflateBound(&stream, bytes) + 16, '\0');
        stream.next_in = const_cast<Bytef*>(rows.data() + top * rowBytes);
        stream.avail_in = static_cast<uInt>(bytes);
        stream.next_out = reinterpret_cast<Bytef*>(band.data());
        stream.avail_out = static_cast<uInt>(band.size());
        // A full flush ends the band on a whole byte and forgets the earlier data, so the next
        // band refers to nothing before it. Finishing the last band closes the stream with its
        // checksum. Anything but these results, or input left over, means the band is incomplete.
        const int result = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
        if (result != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) {
            deflateEnd(&stream);
            throw std::runtime_error("cannot compress a picture");
        }
        // Cuts off the part of the buffer that deflate left unused.
        band.erase(band.end() - stream.avail_out, band.end());
        bands.push_back(std::move(band));
    }
    deflateEnd(&stream);
    return bands;
}

/// Whether the PNG file has a chunk of that type before its pixels.
bool hasChunk(std::string_view bytes, std::string_view type) {
    constexpr std::size_t kFrame = 12;  ///< Length, type and check.
    // Starts behind the signature and goes from chunk to chunk. An IHDR chunk, for instance, holds
    // 13 bytes, so the next begins at 8 + 12 + 13 = 33.
    for (std::size_t at = kSignature.size(); at + kFrame <= bytes.size();) {
        const auto byte = [&](std::size_t offset) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + offset]));
        };
        const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        const std::string_view found = bytes.substr(at + 4, 4);
        if (found == type) return true;
        if (found == "IDAT") return false;
        at += kFrame + length;
    }
    return false;
}

}  // namespace

std::string gamePng(const Bitmap& bitmap) {
    std::string header;
    appendNumber(header, static_cast<std::uint32_t>(bitmap.width()));
    appendNumber(header, static_cast<std::uint32_t>(bitmap.height()));
    constexpr char kRgba8[] = {8, 6, 0, 0, 0};  // Depth, colours, compression, filter, interlace.
    header.append(kRgba8, sizeof kRgba8);
    std::string bandRows;
    appendNumber(bandRows, kBandRows);

    std::string png(kSignature);
    appendChunk(png, "IHDR", header);
    appendChunk(png, kBandsChunk, bandRows);
    // The bands are consecutive pieces of one zlib stream, so their chunks must follow in this
    // order with nothing between them.
    for (const std::string& band : compressedBands(unfilteredRows(bitmap), bitmap.height())) {
        appendChunk(png, "IDAT", band);
    }
    appendChunk(png, "IEND", {});
    return png;
}

Bitmap readPng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw std::runtime_error(image.message);
    }
    // Cairo's order in memory, on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    // The first call reads only the header, which gives the size to reserve before the second one
    // writes the pixels into the bitmap.
    Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, bitmap.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    // Colours marked as premultiplied come through libpng unchanged; multiplying them again would
    // darken every translucent pixel.
    if (hasChunk(bytes, kBandsChunk)) return bitmap;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            std::uint32_t& pixel = bitmap.at(x, y);
            const auto alpha = static_cast<std::uint8_t>(pixel >> 24);
            // Alpha stays and each colour is put back in its place: 0x80FF0000 becomes 0x80800000.
            std::uint32_t multiplied = pixel & 0xFF000000;
            for (const int shift : {16, 8, 0}) {
                const auto colour = static_cast<std::uint8_t>(pixel >> shift & 0xFF);
                multiplied |= std::uint32_t{premultiplied(colour, alpha)} << shift;
            }
            pixel = multiplied;
        }
    }
    return bitmap;
}

}  // namespace bake
