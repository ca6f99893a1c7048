#include <gtest/gtest.h>

#include "engine/net/Cipher.hpp"
#include "engine/net/OAuth.hpp"

namespace engine {
namespace {

QueryFields signedAt(const char* consumer, const char* timestamp, const char* nonce,
                     QueryFields fields) {
    fields.insert(fields.end(), {{"oauth_consumer_key", consumer},
                                 {"oauth_signature_method", "HMAC-SHA1"},
                                 {"oauth_timestamp", timestamp},
                                 {"oauth_nonce", nonce}});
    return fields;
}

TEST(OAuthTest, SignsTheExamplesOfRfc5849) {
    // Section 1.2; the second address is spelled in a way that has to be normalised.
    EXPECT_EQ(oauth::signature(HttpMethod::post, "https://photos.example.net/initiate",
                               signedAt("dpf43f3p2l4k3l03", "137131200", "wIjqoS",
                                        {{"oauth_callback", "http://printer.example.com/ready"}}),
                               "kd94hf93k423kf44", ""),
              "74KNZJeDHnMBp0EMJ9ZHt/XKycU=");
    EXPECT_EQ(
        oauth::signature(HttpMethod::get,
                         "http://Photos.Example.net:80/photos?size=original&file=vacation.jpg",
                         signedAt("dpf43f3p2l4k3l03", "137131202", "chapoH",
                                  {{"oauth_token", "nnch734d00sl2jdk"}}),
                         "kd94hf93k423kf44", "pfkkdhi9sl3r4s00"),
        "MdpQcU8iPSUjWoN/UDMsK2sui9I=");

    // Section 3.1, as corrected by its erratum: repeated, empty and escaped fields.
    EXPECT_EQ(oauth::signature(
                  HttpMethod::post, "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b",
                  signedAt("9djdj82h48djs9d2", "137131201", "7d8f3e4a",
                           {{"oauth_token", "kkk9d7dh3k39sjv7"}, {"c2", ""}, {"a3", "2 q"}}),
                  "j49sk3j29djd", "dh893hdasih9"),
              "r6/TJjbCOr97/+UU0NsvSne7s5g=");
}

TEST(OAuthTest, EscapesEveryByteOutsideTheUnreservedSet) {
    // Worked out apart from this code: reserved marks, a percent sign and UTF-8 in the value, and a
    // field that comes in the address's query.
    EXPECT_EQ(oauth::signature(HttpMethod::post,
                               "https://API.example.com:443/1.1/statuses/update.json"
                               "?include_entities=true",
                               signedAt("app", "1700000000", "n0nce",
                                        {{"status", "Fit & 100% fun: ☀ (it's *great*!)"},
                                         {"oauth_token", "ACCESS"},
                                         {"oauth_version", "1.0"}}),
                               "app secret", "access-secret"),
              "CSVplVecr0FmD9CyeBjWWuTPKKU=");
}

TEST(CipherTest, OnlyTheSameKeyOpensUnchangedBytes) {
    const std::string key = secureRandomBytes(kCipherKeySize);
    std::string sealed = seal(key, "a secret");
    EXPECT_EQ(unseal(key, sealed), "a secret");
    EXPECT_NE(seal(key, "a secret"), sealed);
    EXPECT_EQ(unseal(secureRandomBytes(kCipherKeySize), sealed), std::nullopt);
    EXPECT_EQ(unseal(key, sealed.substr(0, 5)), std::nullopt);
    sealed[14] ^= 1;
    EXPECT_EQ(unseal(key, sealed), std::nullopt);
}

}  // namespace
}  // namespace engine
