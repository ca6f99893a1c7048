#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

enum class HttpMethod { get, post, put };

/// "GET", "POST" or "PUT".
constexpr std::string_view toText(HttpMethod method) {
    return method == HttpMethod::get ? "GET" : method == HttpMethod::post ? "POST" : "PUT";
}

struct HttpRequest {
    struct File {
        std::string name;
        Directory directory = Directory::documents;
    };

    std::string url;
    HttpMethod method = HttpMethod::get;
    std::map<std::string, std::string> headers;
    std::string body;
    Millis timeout = 30s;

    /// Makes it a download: a whole, successful answer replaces this file, and no other does.
    std::optional<File> saveTo;

    /// What the journal notes in place of the address and the body, when either holds a secret.
    std::optional<std::string> shownUrl;
};

struct HttpResponse {
    /// No answer came, or a download could not be saved. A status such as 404 is an answer.
    bool isError = false;
    int status = -1;

    /// The body, or what went wrong. A saved download has none.
    std::string text;

    bool ok() const { return !isError && status >= 200 && status < 300; }

    static HttpResponse failure(std::string why) {
        return {.isError = true, .text = std::move(why)};
    }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

}  // namespace engine
