#pragma once

#include "engine/base/AppSettings.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/WebViews.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The ad server's page "/full/" in a frame. Its links open in the browser.
class FullWebAd {
public:
    void show(const Bounds& frame) {
        const std::string page = require<AppSettings>().text("hosts.ads") + "/full/";
        const auto listener = [page](const UrlRequest& request) {
            if (request.url == page) return true;
            if (!request.errorCode) require<DeviceControls>().openUrl(request.url);
            return false;
        };
        view_ = require<WebViews>().newWebView({.frame = frame, .onUrlRequest = listener});
        view_->request(page, std::nullopt);
    }

    void hide() { view_.reset(); }

private:
    std::unique_ptr<WebView> view_;
};

}  // namespace qv
