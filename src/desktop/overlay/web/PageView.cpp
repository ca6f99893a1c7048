/*
 * Loads a page from a web address or a file and shows it as text in a scroll pane. request() posts
 * the work, and the listener may refuse it before load() picks the source. A page that loads and
 * one that fails both end in show(), which replaces the content and remembers the location. Tapped
 * links go through follow() back to request(), so the listener is asked about them too.
 */
#include "desktop/overlay/web/PageView.hpp"

#include "desktop/overlay/Layers.hpp"
#include "desktop/overlay/web/PageLayout.hpp"
#include "engine/base/Journal.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

constexpr int kLoadFailed = -1;
constexpr std::string_view kErrorPage = "<h1>Oops!</h1><p>This page could not be loaded.</p>";

bool isWebAddress(const std::string& url) {
    const std::string scheme = parseUrl(url).scheme;
    return scheme == "http" || scheme == "https";
}

/// Where a link without a scheme leads from a page's address or file name.
std::string resolve(const std::string& page, Url link) {
    const Url from = parseUrl(page);
    link.scheme = from.scheme;
    // A link with an authority of its own lacks just the scheme.
    if (link.authority) return buildUrl(link);

    link.authority = from.authority;
    // An address without a path stands for the root, so that a relative link still gets a path
    // that begins with '/'.
    const std::filesystem::path path(from.authority && from.path.empty() ? "/" : from.path);
    // From "/docs/x.html", the link "../y.html" leads to "/y.html". A link path that starts with
    // '/' replaces the page's, and an empty one keeps it.
    link.path = link.path.empty() ? path : (path.parent_path() / link.path).lexically_normal();
    return buildUrl(link);
}

}  // namespace

std::string PageView::Location::address() const {
    // A name that is not valid is returned unchanged and is not turned into a path.
    if (!base || !Files::isValidName(url)) return url;
    return "file://" + require<Files>().path(url, *base).string();
}

PageView::PageView(Params params)
    : params_(std::move(params)), view_(require<Layers>().views->add<Group>()) {
    if (params_.hasBackground) view_->add<Rect>(params_.frame)->setFillColor(look::kCream);
    pane_ = view_->add<ScrollPane>(params_.frame);
}

PageView::~PageView() {
    // The layer holds the group as a child, so it would stay on the screen if it were not removed
    // here.
    view_->removeSelf();
}

void PageView::request(const std::string& url, std::optional<Directory> base) {
    require<Journal>().note("webView", "request", {{"url", url}});
    // Posting keeps a tapped link from being removed by the new page while its own tap handler is
    // still running.
    require<Frames>().post(lifetime_.guard([this, location = Location{url, base}] {
        if (listenerAllows({location.address()})) load(location);
    }));
}

bool PageView::listenerAllows(const UrlRequest& request) {
    // The listener is copied because it may destroy this view, and params_ with it. After the call
    // only locals are used, and a caller that gets false must not touch the view.
    const UrlListener listener = params_.onUrlRequest;
    const auto alive = lifetime_.watch(this);
    return (!listener || listener(request)) && !alive.expired();
}

void PageView::load(const Location& location) {
    // Lets go of an earlier transfer first, so that its late answer does not replace the new page.
    transfer_ = {};
    // The base is checked first, so a file's name is not taken for an address.
    if (location.base) {
        loadFile(location);
    } else if (location.url == "about:blank") {
        show(location, "");
    } else if (isWebAddress(location.url)) {
        transfer_ = require<Http>().request(
            {.url = location.url},
            [this, location](const HttpResponse& response) { onResponse(location, response); });
    } else if (!require<DeviceControls>().openUrl(location.url)) {
        // When the device does take the address, the page on view stays as it is.
        fail(location, "nothing can open this address");
    }
}

void PageView::loadFile(const Location& location) {
    std::optional<std::string> html;
    try {
        html = require<Files>().read(location.url, *location.base);
    } catch (const FileError& error) {
        // A file that cannot be read throws and a missing one gives no value; both end in fail().
        return fail(location, error.what());
    }
    html ? show(location, *html) : fail(location, "there is no such file");
}

// As in a browser, a server's own error page is a page, and no failure to load.
void PageView::onResponse(const Location& location, const HttpResponse& response) {
    if (response.isError) return fail(location, response.text);
    show(location, response.ok() ? std::string_view(response.text) : kErrorPage);
}

void PageView::fail(const Location& location, std::string why) {
    show(location, kErrorPage);
    // The listener comes last because it may destroy the view. Its answer does not matter here, as
    // nothing follows.
    listenerAllows({location.address(), kLoadFailed, std::move(why)});
}

void PageView::show(const Location& location, std::string_view html) {
    // follow() resolves relative links against this location, so it must match the content on
    // view.
    shown_ = location;
    pane_->content().removeChildren();
    const auto onLink = lifetime_.guard([this](const std::string& link) { follow(link); });
    pane_->setContentHeight(
        layOutPage(readHtml(html), params_.frame.width(), pane_->content(), onLink));
}

void PageView::follow(const std::string& link) {
    // A link to a place within the page does nothing.
    if (link.starts_with('#')) return;
    Url target = parseUrl(link);
    // A link with a scheme leaves the base behind and is loaded as an address.
    if (!target.scheme.empty()) return request(link, std::nullopt);
    // The base is kept, so a link in the file "help/index.html" to "faq.html" opens the file
    // "help/faq.html".
    request(resolve(shown_.url, std::move(target)), shown_.base);
}

}  // namespace desktop
