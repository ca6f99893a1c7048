#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr std::size_t kCipherKeySize = 32;

/// Bytes that nobody can predict, unlike those of the game's seeded generator.
std::string secureRandomBytes(std::size_t count);

/// Encrypts and authenticates with AES-256-GCM. A key of another size throws.
std::string seal(std::string_view key, std::string_view plain);

/// Nothing when the bytes were changed, or sealed with another key.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed);

}  // namespace engine
