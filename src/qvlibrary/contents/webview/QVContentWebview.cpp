#include "qvlibrary/contents/webview/QVContentWebview.hpp"

#include "engine/native/Alerts.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/kit/CloseButton.hpp"

namespace qv {
namespace {

constexpr double kLockMargin = 4;
constexpr double kHeaderHeight = 44;

void alertLoadError() {
    require<Alerts>().show({.title = i18n().t("QV Internet Error Title"),
                            .message = i18n().t("QV Internet Error Description"),
                            .buttons = {i18n().t("QV Generic Confirm")}});
}

}  // namespace

QVContentWebview::QVContentWebview(Config config) : config_(std::move(config)) {
    insert(QVTouchLocker::newGlobalLocker(kLockMargin));
    add<Rect>(centerX(), centerY(), screenWidth(), screenHeight())->setFillColor(Color::grey(0.17));
    header_ = put(newHeader());
    setVisible(false);
}

void QVContentWebview::onStart() {
    backKey_ = backKey().insertBackKeyListener([this] { finish(); });
    const auto ask = [content = weakRefTo(*this)](const UrlRequest& request) {
        const auto self = content.lock();
        return self && self->urlRequest(request);
    };
    webView_ = require<WebViews>().newWebView(
        {.frame = {screenLeft(), screenTop() + header_->height(), screenRight(), screenBottom()},
         .onUrlRequest = ask});
    webView_->request(config_.link, std::nullopt);
    setVisible(true);
}

void QVContentWebview::onStop() {
    backKey_.disconnect();
    webView_.reset();
    setVisible(false);
    callIfSet(config_.onClose, *this);
}

Ref<Group> QVContentWebview::newHeader() {
    const double middle = screenTop() + kHeaderHeight / 2;
    auto header = make<Group>();
    header->add<Rect>(centerX(), middle, screenWidth(), kHeaderHeight)->setVisible(false);
    header->put(newText({.style = config_.stylesheet.title, .label = config_.title}), centerX(),
                middle);
    header->put(newCloseButton([this] { finish(); }), screenRight() - kHeaderHeight / 2, middle);
    return header;
}

bool QVContentWebview::urlRequest(const UrlRequest& request) {
    if (request.errorCode && request.errorCode != UrlRequest::kCancelled) {
        alertLoadError();
        startTimer(1ms, [this] { finish(); });
        return false;
    }
    return !config_.urlRequestListener || config_.urlRequestListener(*this, request);
}

}  // namespace qv
