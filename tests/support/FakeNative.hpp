#pragma once

#include <deque>
#include <set>

#include "engine/native/Alerts.hpp"
#include "engine/native/BusyIndicator.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/Popups.hpp"
#include "engine/native/TextInputs.hpp"
#include "engine/native/WebViews.hpp"

namespace support {

/// Alerts that stay open until the test ends them, oldest first. The answer takes a step.
class FakeAlerts : public engine::Alerts {
public:
    /// Presses a button, counted from 1.
    void press(int button);

    /// Ends the alert without a click.
    void dismiss() { press(0); }

    std::deque<engine::Alert> open;

protected:
    void present(engine::Alert alert) override { open.push_back(std::move(alert)); }
};

/// Popups that are only noted.
class FakePopups : public engine::Popups {
public:
    bool canShow(Kind kind) const override { return !unavailable.contains(kind); }

    bool showMail(const engine::Mail& mail) override;
    bool showShareSheet(const engine::ShareSheet& sheet) override;
    bool showStorePage(const engine::StorePage& page) override;
    bool showRating(const engine::StorePage& page) override;

    /// Ends the newest sheet. The answer takes a step.
    void endShareSheet(bool sent);

    std::set<Kind> unavailable;
    std::vector<engine::Mail> mails;
    std::vector<engine::ShareSheet> shareSheets;
    std::vector<engine::StorePage> storePages;
    std::vector<engine::StorePage> ratings;
};

class FakeDeviceControls : public engine::DeviceControls {
public:
    bool openUrl(const std::string& url) override;
    void setBadge(int number) override { badge = number; }
    void vibrate() override { ++vibrations; }
    void setStatusBarHidden(bool hidden) override { statusBarHidden = hidden; }
    void setKeepAwake(bool awake) override { keepAwake = awake; }
    void requestImmersiveMode() override { ++immersiveRequests; }

    bool opensUrls = true;
    std::vector<std::string> openedUrls;
    int badge = 0;
    int vibrations = 0;
    bool statusBarHidden = false;
    bool keepAwake = false;
    int immersiveRequests = 0;
};

/// Web views that load nothing; the test plays the page.
class FakeWebViews : public engine::WebViews {
public:
    struct Page {
        engine::WebView::Params params;
        std::string url;
        std::optional<engine::Directory> base;
    };

    std::unique_ptr<engine::WebView> newWebView(engine::WebView::Params params) override;

    /// The newest view that is still open, or null.
    std::shared_ptr<const Page> page() const;

    /// Has that view ask its listener about a link or an error, and gives the answer.
    bool send(const engine::UrlRequest& request) const;

private:
    std::vector<std::weak_ptr<Page>> pages_;
};

/// All the fakes. `require<FakeNative>()` puts them in place, so it comes before anything that uses
/// a dialog or a view.
struct FakeNative {
    FakeNative();

    FakeAlerts& alerts;
    FakePopups& popups;
    FakeDeviceControls& device;
    FakeWebViews& webViews;
    engine::BusyIndicator& busy;
    engine::TextInputs& textInputs;
};

}  // namespace support
