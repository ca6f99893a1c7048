/*
 * Fetches an ad page over HTTP, saves it as one temporary file and shows that file in an
 * HtmlAdView. init builds the request once, and both caching and showing send it through
 * requestAd. A cached page is shown straight away; otherwise showing fetches first. Callbacks are
 * tied to lifetime_, because an answer may come after the module has gone.
 */
#include "qvlibrary/ads/html/QVInterstitialHTML.hpp"

#include <cctype>

#include <fmt/format.h>

#include "engine/net/Http.hpp"
#include "qvlibrary/ads/html/HtmlAdView.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {
namespace {

constexpr const char* kPageFile = "interstitialHTML.html";

/// Stricter than `urlEscape`: only letters and digits stay as they are.
std::string urlencode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // A newline falls through to the last branch as well, so it becomes "%0D%0A", the line
        // break of web forms: "a b\n" gives "a+b%0D%0A".
        if (byte == '\n') encoded += "%0D";
        if (byte == ' ') {
            encoded += '+';
        } else if (byte < 128 && std::isalnum(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

HttpRequest pageRequest(const Json& networkParams) {
    std::string form;
    for (const auto& [name, value] : asRecord(field(networkParams, "requestParams")).items()) {
        // Values that are not text go in as their JSON, so a parameter "n" of 3 adds "n=3&". The
        // last ampersand stays.
        form += name + "=" + urlencode(asText(value).value_or(toJsonText(value))) + "&";
    }
    const std::string url = asText(field(networkParams, "requestUrl")).value_or("");
    // Only the exact text "POST" sends the form as a body; a missing or different type puts it in
    // the URL.
    if (asText(field(networkParams, "requestType")) != "POST") return {.url = url + "?" + form};
    return {
        .url = url,
        .method = HttpMethod::post,
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "text/html"}},
        .body = form};
}

bool savePage(const HttpResponse& response) {
    // An empty page is refused before the write, so the file keeps its earlier content. A write
    // that fails counts as no page.
    return response.ok() && !response.text.empty() && QVSafeCall::safeCall([&] {
               require<Files>().write(kPageFile, Directory::temporary, response.text);
           });
}

}  // namespace

void QVInterstitialHTML::init(const Json& networkParams, Action didClick, Action didClose) {
    request_ = pageRequest(networkParams);
    didClick_ = std::move(didClick);
    didClose_ = std::move(didClose);
}

void QVInterstitialHTML::requestAd(LoadedAdCallback onEnd) {
    require<Http>().send(request_,
                         lifetime_.guard([onEnd = std::move(onEnd)](const HttpResponse& response) {
                             onEnd(savePage(response));
                         }));
}

void QVInterstitialHTML::cacheScreen(const std::string&) {
    // A failed fetch also clears the flag, even if an earlier page was cached.
    requestAd([this](bool fetched) { cached_ = fetched; });
}

void QVInterstitialHTML::showInterstitial(const std::string&, LoadedAdCallback loaded) {
    const auto show = [this, loaded = std::move(loaded)](bool hasPage) {
        // The caller hears the result before the view is made, and on failure hears false and
        // nothing is shown.
        callIfSet(loaded, hasPage);
        if (hasPage) displayHTML();
    };
    // A page fetched here does not set cached_, so the next show fetches again.
    cached_ ? show(true) : requestAd(show);
}

void QVInterstitialHTML::displayHTML() {
    removeAndReset(view_);
    view_ = make<HtmlAdView>(kPageFile, lifetime_.guard([this](bool byLink) {
        // Either the click or the close is reported, not both.
        callIfSet(byLink ? didClick_ : didClose_);
    }));
}

}  // namespace qv
