/*
 * Completes a request's fields with those of the protocol, signs them and sends the result through
 * the shared HTTP client. The two token calls are the same request with one extra field, the first
 * of them without a token. The signature is added last, since it covers all the other fields, and
 * the nonce and time that were signed are the ones sent.
 */
#include "engine/net/OAuth.hpp"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/Runtime.hpp"
#include "engine/net/Cipher.hpp"
#include "engine/net/Encoding.hpp"
#include "engine/net/Http.hpp"
#include "engine/time/Clocks.hpp"

namespace engine::oauth {
namespace {

// Sent as 32 hexadecimal digits.
constexpr std::size_t kNonceBytes = 16;

/// The address without its query, in the one spelling on which both sides agree.
std::string baseAddress(const Url& url) {
    std::string origin = url.scheme + "://" + url.authority.value_or("");
    std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return std::tolower(c); });
    // The colon is part of the match, so under https ":443" is dropped but ":8443" stays.
    const std::string_view defaultPort = origin.starts_with("https:") ? ":443" : ":80";
    if (origin.ends_with(defaultPort)) origin.erase(origin.rfind(defaultPort));
    // An empty path is signed as "/", and the parameters that `parseUrl` split off are put back.
    return origin + (url.path.empty() ? "/" : url.path) + (url.params ? ";" + *url.params : "");
}

/// The fields are sorted once they are escaped.
std::string normalised(QueryFields fields) {
    for (auto& [name, value] : fields) {
        name = urlEscape(name);
        value = urlEscape(value);
    }
    // Escaping changes the order: "a" sorts before "{", but "%7B" sorts before "a". Fields of the
    // same name are ordered by value.
    std::ranges::sort(fields);
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(fmt::format("{}={}", name, value));
    }
    return fmt::to_string(fmt::join(pairs, "&"));
}

}  // namespace

std::string signature(HttpMethod method, std::string_view url, QueryFields fields,
                      std::string_view consumerSecret, std::string_view tokenSecret) {
    const Url parts = parseUrl(url);
    std::string query = parts.query.value_or("");
    std::ranges::replace(query, '+', ' ');
    // Fields in the address are signed too. The list is this function's own copy, so the caller
    // does not send them twice.
    std::ranges::copy(parseQuery(query), std::back_inserter(fields));

    // The fields are escaped a second time as a whole: a field q with value "a b" becomes
    // "q=a%20b" and then "q%3Da%2520b".
    const std::string base = fmt::format("{}&{}&{}", toText(method), urlEscape(baseAddress(parts)),
                                         urlEscape(normalised(std::move(fields))));
    // The "&" stays even when there is no token secret, so the key is then the consumer secret
    // followed by "&".
    return toBase64(hmacSha1(urlEscape(consumerSecret) + "&" + urlEscape(tokenSecret), base));
}

void getRequestToken(const std::string& url, const Credentials& consumer,
                     const std::string& callbackUrl, HttpCallback answer) {
    makeRequest(HttpMethod::post, url, {{"oauth_callback", callbackUrl}}, consumer, {},
                std::move(answer));
}

void getAccessToken(const std::string& url, const Credentials& consumer,
                    const Credentials& requestToken, const std::string& verifier,
                    HttpCallback answer) {
    makeRequest(HttpMethod::post, url, {{"oauth_verifier", verifier}}, consumer, requestToken,
                std::move(answer));
}

void makeRequest(HttpMethod method, const std::string& url, QueryFields fields,
                 const Credentials& consumer, const Credentials& token, HttpCallback answer) {
    fields.insert(fields.end(), {{"oauth_consumer_key", consumer.token},
                                 {"oauth_nonce", toHex(secureRandomBytes(kNonceBytes))},
                                 {"oauth_signature_method", "HMAC-SHA1"},
                                 {"oauth_timestamp", std::to_string(epochSeconds())},
                                 {"oauth_version", "1.0"}});
    // Left out while no token has been issued, as in `getRequestToken`.
    if (!token.token.empty()) fields.emplace_back("oauth_token", token.token);
    fields.emplace_back("oauth_signature",
                        signature(method, url, fields, consumer.secret, token.secret));

    HttpRequest request{.url = url, .method = method, .shownUrl = url};
    if (method == HttpMethod::get) {
        // An address that has a query of its own is continued with "&", so that it does not get a
        // second "?".
        request.url += (parseUrl(url).query ? "&" : "?") + buildQuery(fields);
    } else {
        request.headers["Content-Type"] = "application/x-www-form-urlencoded";
        request.body = buildQuery(fields);
    }
    require<Http>().send(std::move(request), std::move(answer));
}

}  // namespace engine::oauth
