#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A chunk of a PNG file, its bytes still in the file's.
struct PngChunk {
    std::string_view type;
    std::string_view data;
    std::uint32_t check = 0;  ///< The sum that the file gives.

    /// Whether its type and data still give its sum.
    bool intact() const;
};

/// The chunks of a PNG file up to its end; nothing when it is no PNG or is cut off.
std::optional<std::vector<PngChunk>> readPngChunks(std::string_view bytes);

/// The private chunk of the pictures that the bake tool makes for the game. It holds the number
/// of rows in each IDAT chunk, as four bytes, high first, and says that the colours are
/// premultiplied and that each IDAT chunk inflates on its own.
inline constexpr std::string_view kGamePngChunk = "prEM";

/// Whether the bytes are a PNG file in the game's own form.
bool isGamePng(std::string_view bytes);

/// The number that four bytes give, high first.
std::uint32_t readBigEndian(std::string_view bytes);

}  // namespace engine
