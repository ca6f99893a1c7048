#include "qvlibrary/core/device/QVInternet.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/base/Guarded.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/native/WebViews.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {
namespace {

/// Shows where a web popup would be.
class PopupPlaceholder : public WebView {
public:
    explicit PopupPlaceholder(const Bounds& frame) : rect_(make<Rect>(frame)) {}

    ~PopupPlaceholder() override { rect_->removeSelf(); }

private:
    Ref<Rect> rect_;
};

}  // namespace

QVInternet::QVInternet() {
    probe_ =
        require<Http>().request({.url = require<AppSettings>().text("hosts.internetProbe")},
                                [this](const HttpResponse& answer) { settle(!answer.isError); });
    if (platform().simulator) {
        require<WebViews>().makePopupView = [](const WebView::Params& params) {
            return std::make_unique<PopupPlaceholder>(params.frame);
        };
    }
}

std::optional<bool> QVInternet::executeIfInternet(Action yes, Action no) {
    if (internet_) {
        callIfSet(*internet_ ? yes : no);
    } else {
        waiting_.push_back({std::move(yes), std::move(no)});
    }
    return internet_;
}

void QVInternet::settle(bool reachable) {
    internet_ = reachable;
    while (!waiting_.empty()) {
        const Choice choice = std::move(waiting_.back());
        waiting_.pop_back();
        guarded([&] { executeIfInternet(choice.yes, choice.no); });
    }
}

}  // namespace qv
