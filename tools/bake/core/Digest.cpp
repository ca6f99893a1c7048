/*
 * Hashes each string before joining the hashes, so boundaries count: "ab", "c" and "a", "bc" give
 * different fingerprints. The order of the calls to `add` counts too.
 */
#include "bake/core/Digest.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace bake {
namespace {

std::array<unsigned char, SHA256_DIGEST_LENGTH> sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return hash;
}

}  // namespace

Digest& Digest::add(std::string_view bytes) {
    const auto hash = sha256(bytes);
    parts_.append(hash.begin(), hash.end());
    return *this;
}

std::string Digest::hex() const {
    return fmt::format("{:02x}", fmt::join(sha256(parts_), ""));
}

}  // namespace bake
