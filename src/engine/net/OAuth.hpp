#pragma once

#include "engine/net/HttpMessages.hpp"
#include "engine/net/Url.hpp"

/// Requests signed by OAuth 1.0 with HMAC-SHA1 (RFC 5849). The signed fields travel in the query of
/// a GET and in the form of any other method; the journal notes neither.
namespace engine::oauth {

struct Credentials {
    std::string token;  ///< Of an application, its consumer key.
    std::string secret;

    bool operator==(const Credentials&) const = default;
};

/// The signature, in Base64, of a request with these fields and those of the address's own query.
std::string signature(HttpMethod method, std::string_view url, QueryFields fields,
                      std::string_view consumerSecret, std::string_view tokenSecret);

void getRequestToken(const std::string& url, const Credentials& consumer,
                     const std::string& callbackUrl, HttpCallback answer);

void getAccessToken(const std::string& url, const Credentials& consumer,
                    const Credentials& requestToken, const std::string& verifier,
                    HttpCallback answer);

void makeRequest(HttpMethod method, const std::string& url, QueryFields fields,
                 const Credentials& consumer, const Credentials& token, HttpCallback answer);

}  // namespace engine::oauth
