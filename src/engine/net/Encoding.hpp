#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet, padded, on one line.
std::string toBase64(std::string_view bytes);

/// Nothing when the text is not Base64. White space is skipped.
std::optional<std::string> fromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);

// Digests are 20 raw bytes; `toHex` or `toBase64` makes a text of them.
std::string sha1(std::string_view bytes);
std::string hmacSha1(std::string_view key, std::string_view bytes);

/// Compares in a time that does not tell where the digests differ.
bool sameDigest(std::string_view first, std::string_view second);

}  // namespace engine
