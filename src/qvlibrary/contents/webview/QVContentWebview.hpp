#pragma once

#include "engine/display/Group.hpp"
#include "engine/native/WebViews.hpp"
#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/style/TextStyle.hpp"

namespace qv {

/// A web page over the whole screen, below a bar with a title and a close button. It lies on no
/// stack: whoever makes it starts it, and removes it in `onClose`.
class QVContentWebview : public Group, public QVGameObject {
public:
    struct Stylesheet {
        TextStyle title{.size = 20};
    };

    struct Config {
        std::string link;
        std::string title;
        Stylesheet stylesheet;

        /// Answers whether the page may load the request; without it every request loads.
        std::function<bool(QVContentWebview&, const UrlRequest&)> urlRequestListener;

        std::function<void(QVContentWebview&)> onClose;  ///< At the end of its stop.
    };

    explicit QVContentWebview(Config config);

    void finish() { gameObject_stop(); }

private:
    void onStart() override;
    void onStop() override;

    Ref<Group> newHeader();
    bool urlRequest(const UrlRequest& request);

    Config config_;
    Ref<Group> header_;
    std::unique_ptr<WebView> webView_;
    Connection backKey_;
};

}  // namespace qv
