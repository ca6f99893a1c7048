/*
 * Replaces the native dialogs, device controls and web views with fakes that record what was asked
 * and let the test give the answers. The FakeNative constructor installs them in the current
 * runtime and keeps references to them. Alerts wait in a queue, popups are appended to lists, and
 * each web view shares a Page with the fake that made it.
 */
#include "support/FakeNative.hpp"

#include <gtest/gtest.h>

#include "engine/base/Runtime.hpp"
#include "engine/time/Frames.hpp"

namespace support {

using namespace engine;

namespace {

class FakeWebView : public WebView {
public:
    explicit FakeWebView(std::shared_ptr<FakeWebViews::Page> page) : page_(std::move(page)) {}

    void request(const std::string& url, std::optional<Directory> base) override {
        page_->url = url;
        page_->base = base;
    }

private:
    std::shared_ptr<FakeWebViews::Page> page_;
};

// What is refused leaves no note, so the lists hold only what was shown or opened.
template <class Item>
bool noteIf(bool shown, std::vector<Item>& list, const Item& item) {
    if (shown) list.push_back(item);
    return shown;
}

}  // namespace

void FakeAlerts::press(int button) {
    ASSERT_FALSE(open.empty()) << "no alert is open";
    // 0 is allowed as well, since dismiss passes it: with two buttons, 0 to 2 pass.
    ASSERT_LE(button, std::ssize(open.front().buttons));
    finish(std::move(open.front()), {button});
    open.pop_front();
}

bool FakePopups::showMail(const Mail& mail) {
    return noteIf(canShow(Kind::mail), mails, mail);
}

bool FakePopups::showShareSheet(const ShareSheet& sheet) {
    return noteIf(canShow(Kind::share), shareSheets, sheet);
}

bool FakePopups::showStorePage(const StorePage& page) {
    return noteIf(canShow(Kind::storePage), storePages, page);
}

bool FakePopups::showRating(const StorePage& page) {
    return noteIf(canShow(Kind::rating), ratings, page);
}

void FakePopups::endShareSheet(bool sent) {
    ASSERT_FALSE(shareSheets.empty()) << "no sheet was shown";
    // The callback is copied into the posted function, so it does not depend on the sheet staying
    // in the list.
    require<Frames>().post([onEnd = shareSheets.back().onEnd, sent] { callIfSet(onEnd, sent); });
}

bool FakeDeviceControls::openUrl(const std::string& url) {
    return noteIf(opensUrls, openedUrls, url);
}

std::unique_ptr<WebView> FakeWebViews::newWebView(WebView::Params params) {
    auto page = std::make_shared<Page>(Page{.params = std::move(params)});
    // Only a weak reference is kept here. The view owns the page, so once the view is destroyed,
    // page skips it, unless a test still holds it.
    pages_.push_back(page);
    return std::make_unique<FakeWebView>(std::move(page));
}

std::shared_ptr<const FakeWebViews::Page> FakeWebViews::page() const {
    for (auto entry = pages_.rbegin(); entry != pages_.rend(); ++entry) {
        if (auto page = entry->lock()) return page;
    }
    return nullptr;
}

bool FakeWebViews::send(const UrlRequest& request) const {
    // Holding the page keeps its listener alive even if the listener closes the view.
    const auto open = page();
    EXPECT_TRUE(open) << "no web view is open";
    // Without a listener the answer is true; with no view open it is false.
    return open && (!open->params.onUrlRequest || open->params.onUrlRequest(request));
}

FakeNative::FakeNative()
    : alerts(Runtime::current().provide<Alerts, FakeAlerts>()),
      popups(Runtime::current().provide<Popups, FakePopups>()),
      device(Runtime::current().provide<DeviceControls, FakeDeviceControls>()),
      webViews(Runtime::current().provide<WebViews, FakeWebViews>()),
      busy(require<BusyIndicator>()),
      textInputs(require<TextInputs>()) {}

}  // namespace support
