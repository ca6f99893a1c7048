/*
 * Answers addresses of a reserved domain from resource files, turns other hosts that cannot exist
 * into errors, and leaves the rest to the network.
 */
#include "engine/net/LocalWeb.hpp"

#include <fmt/format.h>

#include "engine/base/Runtime.hpp"
#include "engine/net/Url.hpp"

namespace engine {
namespace {

constexpr std::string_view kLocalDomain = ".trimtide.invalid";

HttpResponse serve(std::string name) {
    const auto& files = require<Files>();
    if (!files.exists(name, Directory::resource)) return {.status = 404};
    if (is_directory(files.path(name, Directory::resource))) name += "/index.html";
    try {
        auto page = files.read(name, Directory::resource);
        if (!page) return {.status = 404};
        return {.status = 200, .text = std::move(*page)};
    } catch (const FileError& error) {
        return HttpResponse::failure(error.what());
    }
}

}  // namespace

std::optional<HttpResponse> answerLocally(std::string_view address) {
    const Url url = parseUrl(address);
    const std::string host = url.host();
    if (host.ends_with(kLocalDomain)) {
        // The path brings its own slash: site "shop" with path "/a%20b.html" gives "web/shop/a
        // b.html". An empty path gives "web/shop", which as a folder leads to its index page.
        const std::string site = host.substr(0, host.size() - kLocalDomain.size());
        return serve(fmt::format("web/{}{}", site, urlUnescape(url.path)));
    }
    // This must come after the test above, because the local domain ends in ".invalid" too.
    if (host.empty() || host.ends_with(".invalid")) {
        return HttpResponse::failure(fmt::format("No such host: \"{}\"", host));
    }
    return std::nullopt;
}

}  // namespace engine
