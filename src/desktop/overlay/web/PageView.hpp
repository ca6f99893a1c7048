#pragma once

#include "desktop/overlay/ScrollPane.hpp"
#include "engine/native/WebViews.hpp"
#include "engine/net/HttpMessages.hpp"

namespace desktop {

/// The host's web view: the text and the links of a page, which scroll.
class PageView : public WebView {
public:
    explicit PageView(Params params);
    ~PageView() override;

    void request(const std::string& url, std::optional<Directory> base) override;

private:
    /// An address or, with a base, the name of a file.
    struct Location {
        std::string url;
        std::optional<Directory> base;

        std::string address() const;
    };

    /// False too when the listener has destroyed the view.
    bool listenerAllows(const UrlRequest& request);

    void load(const Location& location);
    void loadFile(const Location& location);
    void onResponse(const Location& location, const HttpResponse& response);
    void fail(const Location& location, std::string why);
    void show(const Location& location, std::string_view html);
    void follow(const std::string& link);

    Params params_;
    Location shown_;
    Ref<Group> view_;
    Ref<ScrollPane> pane_;
    Connection transfer_;
    Lifetime lifetime_;
};

class PageViews : public WebViews {
public:
    std::unique_ptr<WebView> newWebView(WebView::Params params) override {
        return std::make_unique<PageView>(std::move(params));
    }
};

}  // namespace desktop
