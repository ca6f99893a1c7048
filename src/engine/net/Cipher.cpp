/*
 * Encrypts text under a fresh random nonce and packs nonce, cipher text and tag into one string,
 * which the other direction cuts apart again by their fixed sizes. Both directions share one
 * routine that works in place on copies, so the caller's bytes are not written. A library failure
 * throws, while bytes that do not authenticate give an empty result.
 */
#include "engine/net/Cipher.hpp"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

// Sealed bytes are the nonce, the cipher text and the tag.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cipher failed");
}

/// Transforms the data in place. Encrypting writes the tag, decrypting tells whether it fits.
bool runCipher(bool encrypts, std::string key, std::string nonce, std::string& data,
               std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // OpenSSL is not told how long the key is and reads 32 bytes, so a shorter one would be read
    // past its end.
    check(context != nullptr && key.size() == kCipherKeySize);

    int size = static_cast<int>(data.size());
    check(EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce),
                            encrypts) == 1);
    check(EVP_CipherUpdate(context, bytesOf(data), &size, bytesOf(data), size) == 1);
    // The final call compares the tag, so it must be set before that. The data is already
    // decrypted by then and must be dropped if the result is false.
    if (!encrypts) {
        check(EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()) == 1);
    }
    if (EVP_CipherFinal_ex(context, bytesOf(data) + size, &size) != 1) return false;
    return !encrypts ||
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()) == 1;
}

}  // namespace

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    check(RAND_bytes(bytesOf(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string seal(std::string_view key, std::string_view plain) {
    const std::string nonce = secureRandomBytes(kNonceSize);
    std::string data(plain);
    std::string tag(kTagSize, '\0');
    check(runCipher(true, std::string(key), nonce, data, tag));
    return nonce + data + tag;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed) {
    // The shortest sealed text is 12 + 16 = 28 bytes, from an empty plain text. With fewer, the
    // subtraction below would wrap around.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string data(sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize));
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    if (!runCipher(false, std::string(key), std::string(sealed.substr(0, kNonceSize)), data, tag)) {
        return std::nullopt;
    }
    return data;
}

}  // namespace engine
