/*
 * Shows a local page in the native web popup, framed by a backdrop and a close button that belong
 * to this group. The close button and an outgoing link both end in closeInterstitial, which takes
 * down the group and the popup and then reports which of the two it was.
 */
#include "qvlibrary/ads/html/HtmlAdView.hpp"

#include "engine/native/DeviceControls.hpp"
#include "engine/native/WebViews.hpp"
#include "qvlibrary/ads/html/AdChrome.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace qv {
namespace {

constexpr double kPageInset = 22;

}  // namespace

HtmlAdView::HtmlAdView(const std::string& file, std::function<void(bool)> onClosed)
    : onClosed_(std::move(onClosed)) {
    const Bounds page{screenLeft() + kPageInset, screenTop() + kPageInset,
                      screenRight() - kPageInset, screenBottom() - kPageInset};
    insert(newAdBackdrop(Color::grey(45 / 255.0)));
    // The button is 44 wide and centred on the page's top right corner, 22 in from both edges, so
    // it just reaches the edges of the screen.
    put(newAdCloseButton("closeBtn", configQV().libAssetsFolder, 2 * kPageInset,
                         [this] { closeInterstitial(false); }),
        page.xMax, page.yMin);

    // The popup is not a child of this group and may still ask about a link after the view has
    // gone; the weak reference then refuses the load.
    const auto listener = [weak = popupLifetime_.watch(this)](const UrlRequest& request) {
        const auto view = weak.lock();
        return view && view->webViewListener(request.url);
    };
    require<WebViews>().showWebPopup({.view = {.frame = page, .onUrlRequest = listener},
                                      .url = file,
                                      .base = Directory::temporary});
}

bool HtmlAdView::webViewListener(const std::string& address) {
    if (address.starts_with("file://")) return true;
    // Closing waits 10 ms so that the popup is not cancelled from inside its own request.
    linkTimer_ = Timer(10ms, [this, address] {
        closeInterstitial(true);
        require<DeviceControls>().openUrl(address);
    });
    return false;
}

void HtmlAdView::closeInterstitial(bool byLink) {
    // If the close button is pressed before a followed link has run, this drops the link, and the
    // close counts as one without a link.
    linkTimer_.cancel();
    removeSelf();
    require<WebViews>().cancelWebPopup();
    callIfSet(std::exchange(onClosed_, {}), byLink);
}

}  // namespace qv
