/*
 * Puts OpenSSL's Base64, digests and comparison behind functions on strings that may hold any
 * bytes. Each result is given its full size before the library writes into it. Malformed Base64
 * gives an empty result, while a digest that cannot be made throws.
 */
#include "engine/net/Encoding.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace engine {
namespace {

// The data pointer of an empty view may be null, so the library gets a valid address instead.
const unsigned char* in(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* out(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    // Four letters for every three bytes begun: 4 bytes need (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(out(text), in(bytes), length(bytes));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter) != 0; });

    const std::size_t firstPad = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - firstPad;
    // At most two "=" may stand at the end, with nothing after them: "TQ==" passes, "TQ=A" does
    // not.
    if (padding > 2 || digits.find_first_not_of('=', firstPad) != std::string::npos) return {};

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (digits.size() % 4 != 0 ||
        EVP_DecodeBlock(out(bytes), in(digits), length(digits)) != length(bytes)) {
        return {};
    }
    // The decoder counts padding as zero bytes. "TQ==" decodes to 3 bytes, and cutting 2 leaves
    // "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(in(bytes), in(bytes) + bytes.size(), ""));
}

std::string sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!SHA1(in(bytes), bytes.size(), out(digest))) throw std::runtime_error("SHA-1 failed");
    return digest;
}

std::string hmacSha1(std::string_view key, std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha1(), in(key), length(key), in(bytes), bytes.size(), out(digest), nullptr)) {
        throw std::runtime_error("HMAC-SHA1 failed");
    }
    return digest;
}

bool sameDigest(std::string_view first, std::string_view second) {
    // The sizes are compared first, since the comparison reads equally many bytes from both.
    return first.size() == second.size() && CRYPTO_memcmp(in(first), in(second), first.size()) == 0;
}

}  // namespace engine
