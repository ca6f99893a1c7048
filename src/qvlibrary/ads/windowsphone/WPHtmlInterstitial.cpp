/*
 * Offers a downloaded web page as an interstitial: a request fetches it into a temporary file, and
 * a display gives the host that file's path. ready_ stands between the two and answers the
 * requests. Init has to come first, since the download uses the address it stores.
 */
#include "qvlibrary/ads/windowsphone/WPHtmlInterstitial.hpp"

#include "engine/net/Http.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv {
namespace {

struct HtmlInstances {
    std::map<std::string, Ref<WPHtmlInterstitial>> byName;
};

}  // namespace

Ref<WPHtmlInterstitial> WPHtmlInterstitial::getInstance(const std::string& name) {
    // The reference lets the new instance fill the map's own entry, which is null at first use.
    auto& instance = require<HtmlInstances>().byName[name];
    if (!instance) instance = std::make_shared<WPHtmlInterstitial>(name);
    return instance;
}

bool WPHtmlInterstitial::init(const Json& networkParams, const TypeCallbacks& typeCallbacks) {
    if (const auto* callbacks = std::get_if<InterstitialCallbacks>(&typeCallbacks)) {
        closeListener_ =
            WP8Bridge::listen("WP8-ClosedWebView-" + id_, [close = callbacks->close](const Json&) {
                QVSafeCall::safeCall([&] { callIfSet(close); });
                return Json();
            });
    }
    targetUrl_ = asText(field(networkParams, "url")).value_or("");
    return true;
}

void WPHtmlInterstitial::prepareInterstitial(const std::string&, AdAnswer answer) {
    ready_.prepare({}, std::move(answer), [this] { download(); });
}

void WPHtmlInterstitial::download() {
    const auto onEnd = [this](const HttpResponse& response) {
        // A good response is not enough: the saved file must also be readable and have content, or
        // the request ends as failed.
        const auto page =
            response.ok() ? require<Files>().read(fileName(), Directory::temporary) : std::nullopt;
        ready_.onLoaded(page && !page->empty(), {});
    };
    download_ = require<Http>().request(
        {.url = targetUrl_, .saveTo = HttpRequest::File{fileName(), Directory::temporary}}, onEnd);
}

void WPHtmlInterstitial::displayInterstitial(const Ref<AdObject>&, const std::string&) {
    const auto file = require<Files>().path(fileName(), Directory::temporary);
    WP8Bridge::call(
        "WPShowWebView",
        {{"file", absolute(file).string()}, {"moduleId", id_}, {"targetUrl", targetUrl_}});
}

}  // namespace qv
