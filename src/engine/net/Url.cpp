/*
 * Splits addresses into their parts, joins them again, and converts between query text and lists
 * of fields. Splitting works on a view that shrinks as each part is cut off, so the order of the
 * cuts decides which mark counts. Addresses keep their escapes in both directions; the field
 * functions escape when they build and unescape when they parse.
 */
#include "engine/net/Url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr auto kNowhere = std::string_view::npos;

/// Cuts off and gives what follows the first `mark`.
std::optional<std::string> cutAfter(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == kNowhere) return std::nullopt;
    // A mark with nothing after it gives an empty string, not an absent one, so "page?" and "page"
    // stay distinct.
    std::string after(text.substr(at + 1));
    text = text.substr(0, at);
    return after;
}

bool isAlphanumericOr(std::string_view others, unsigned char letter) {
    // Bytes from 128 up are ruled out first, since a locale could count them as letters.
    return (letter < 128 && std::isalnum(letter)) || others.find(char(letter)) != kNowhere;
}

bool isScheme(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, [](char letter) { return isAlphanumericOr("+-.", letter); });
}

std::string unescapeField(std::string text) {
    // Done before unescaping, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(text, '+', ' ');
    return urlUnescape(text);
}

}  // namespace

std::string Url::host() const {
    std::string name = authority.value_or("");
    if (const auto user = name.rfind('@'); user != kNowhere) name.erase(0, user + 1);
    // The colons of a bracketed IPv6 host are not a port: "[::1]" stays whole and "[::1]:80" loses
    // ":80".
    if (const auto port = name.rfind(':'); port != kNowhere && !name.ends_with(']')) {
        name.erase(port);
    }
    std::ranges::transform(name, name.begin(), [](unsigned char letter) {
        return static_cast<char>(std::tolower(letter));
    });
    return name;
}

Url parseUrl(std::string_view text) {
    Url url;
    // The fragment goes first because it may hold a "?": "a#b?c" has the fragment "b?c" and no
    // query.
    url.fragment = cutAfter(text, '#');
    url.query = cutAfter(text, '?');
    // In "a/b:c" the text before the colon is no scheme, so the colon stays in the path.
    if (const auto colon = text.find(':'); colon != kNowhere && isScheme(text.substr(0, colon))) {
        url.scheme = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        // Without a further slash the authority runs to the end and the path is empty.
        const std::size_t end = std::min(text.find('/', 2), text.size());
        url.authority = text.substr(2, end - 2);
        text.remove_prefix(end);
    }
    url.params = cutAfter(text, ';');
    url.path = text;
    return url;
}

std::string buildUrl(const Url& url) {
    std::string text = url.scheme.empty() ? "" : url.scheme + ':';
    if (url.authority) text += "//" + *url.authority;
    text += url.path;
    // Parts that are present but empty still write their mark, so "page?" comes back unchanged.
    if (url.params) text += ';' + *url.params;
    if (url.query) text += '?' + *url.query;
    if (url.fragment) text += '#' + *url.fragment;
    return text;
}

std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (isAlphanumericOr("-._~", letter)) {
            escaped += letter;
        } else {
            // Works byte by byte, so a letter of two UTF-8 bytes, C3 A9, becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

std::string urlUnescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read: "%41" is "A", but "%4G" stops after one and stays as it is.
        // Text is unescaped once, so "%2541" gives "%41".
        const bool isEscape =
            text.size() >= 3 && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string buildQuery(const QueryFields& fields) {
    std::string query;
    for (const auto& [name, value] : fields) {
        query +=
            fmt::format("{}{}={}", query.empty() ? "" : "&", urlEscape(name), urlEscape(value));
    }
    return query;
}

QueryFields parseQuery(std::string_view query) {
    QueryFields fields;
    while (!query.empty()) {
        std::string_view name = query.substr(0, query.find('&'));
        // Removes the "&" too; the last field has none, hence the limit.
        query.remove_prefix(std::min(name.size() + 1, query.size()));
        // Skips the gap in "a=1&&b=2".
        if (name.empty()) continue;
        // Shortens `name` to what precedes the first "=": "a=b=c" gives "a" and "b=c", and a lone
        // "a" gets an empty value.
        const std::string value = cutAfter(name, '=').value_or("");
        fields.emplace_back(unescapeField(std::string(name)), unescapeField(value));
    }
    return fields;
}

}  // namespace engine
