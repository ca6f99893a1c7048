#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

/// An address that a page is about to load, or one that failed to load.
struct UrlRequest {
    /// The error code of a load that was given up for another.
    static constexpr int kCancelled = -999;

    std::string url;
    std::optional<int> errorCode;
    std::string errorMessage;
};

/// Answers whether the address may be loaded; an empty one allows all. It may destroy its view.
using UrlListener = std::function<bool(const UrlRequest&)>;

/// A web page above the stage, shown until the object is destroyed.
class WebView {
public:
    struct Params {
        Bounds frame;  ///< In content units.
        bool hasBackground = true;
        UrlListener onUrlRequest;
    };

    virtual ~WebView() = default;

    /// Loads an address, or with a base directory a file in it. The listener is asked in a later
    /// step, about a file under its "file://" address.
    virtual void request(const std::string& /*url*/, std::optional<Directory> /*base*/) {}
};

struct WebPopup {
    WebView::Params view;
    std::string url;
    std::optional<Directory> base;
};

/// Makes web views; without a host they show nothing. The web popup is the one view that the
/// engine keeps for its callers.
class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> newWebView(WebView::Params) {
        return std::make_unique<WebView>();
    }

    /// When set, makes the web popup's view in place of `newWebView`.
    std::function<std::unique_ptr<WebView>(const WebView::Params&)> makePopupView;

    /// Replaces a popup that is open.
    void showWebPopup(WebPopup popup) {
        popup_ = makePopupView ? makePopupView(popup.view) : newWebView(std::move(popup.view));
        popup_->request(popup.url, popup.base);
    }

    void cancelWebPopup() { popup_.reset(); }
    bool webPopupShown() const { return popup_ != nullptr; }

private:
    std::unique_ptr<WebView> popup_;
};

}  // namespace engine
