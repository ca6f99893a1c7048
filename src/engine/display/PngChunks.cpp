/*
 * Walks a PNG held in memory as views into the caller's bytes, copying no data, so the chunks live
 * no longer than those bytes. The game's own pictures are recognised from the same walk, by the
 * order of their chunks. The walk leaves the sums unchecked; that is left to `intact`.
 */
#include "engine/display/PngChunks.hpp"

#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kFrame = 12;  ///< A chunk's length, type and sum.

}  // namespace

bool PngChunk::intact() const {
    // The type stands just before the data in the file, and the sum covers both.
    const auto* first = reinterpret_cast<const Bytef*>(type.data());
    // One run from the type's start covers both, so `data` must directly follow `type` in the same
    // buffer, as `readPngChunks` lays them.
    return crc32(0, first, static_cast<uInt>(type.size() + data.size())) == check;
}

std::uint32_t readBigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4)) {
        // The cast keeps bytes from 0x80 up from turning negative: 00 00 01 02 gives 258.
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return number;
}

std::optional<std::vector<PngChunk>> readPngChunks(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    std::vector<PngChunk> chunks;
    for (std::size_t at = kSignature.size(); bytes.size() - at >= kFrame;) {
        const std::uint32_t length = readBigEndian(bytes.substr(at));
        // Keeps `at` within the bytes, so the loop's unsigned subtraction cannot wrap.
        if (length > bytes.size() - at - kFrame) return std::nullopt;
        const PngChunk& chunk = chunks.emplace_back(PngChunk{
            .type = bytes.substr(at + 4, 4),
            .data = bytes.substr(at + 8, length),
            .check = readBigEndian(bytes.substr(at + 8 + length)),
        });
        if (chunk.type == "IEND") return chunks;
        at += kFrame + length;
    }
    return std::nullopt;
}

bool isGamePng(std::string_view bytes) {
    const auto chunks = readPngChunks(bytes);
    if (!chunks) return false;
    for (const PngChunk& chunk : *chunks) {
        if (chunk.type == kGamePngChunk) return true;
        // The mark counts only ahead of the first picture data.
        if (chunk.type == "IDAT") return false;
    }
    return false;
}

}  // namespace engine
