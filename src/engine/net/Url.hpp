#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The parts of "scheme://authority/path;params?query#fragment", as they are written: none of
/// them is escaped or unescaped on the way.
struct Url {
    std::string scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> params;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    /// The authority without its user and port, in lower case.
    std::string host() const;

    bool operator==(const Url&) const = default;
};

/// Any text can be split; the parts that it lacks stay empty.
Url parseUrl(std::string_view text);
std::string buildUrl(const Url& url);

/// Writes every byte as "%XX", except letters, digits and "-._~".
std::string urlEscape(std::string_view text);

/// A "%" that no two hexadecimal digits follow stays as it is, and so does "+".
std::string urlUnescape(std::string_view text);

/// The names and values of a query or a form, in their order.
using QueryFields = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2", with names and values escaped.
std::string buildQuery(const QueryFields& fields);
QueryFields parseQuery(std::string_view query);

}  // namespace engine
