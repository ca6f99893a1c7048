#pragma once

#include "engine/base/Connection.hpp"
#include "engine/base/Json.hpp"
#include "engine/native/QVNAdPlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// An ad plug-in made of the Windows phone host's events: each call is an event to the host, and
/// each of the host's events a report.
class WPAdWrapper : public QVNAdPlugin {
public:
    /// Every event is named by the group, a hyphen and an operation.
    explicit WPAdWrapper(std::string group, const std::string& closedEvent = "didCloseEvent");

    void init(const AdPluginIds& ids) override;
    void setAutorefresh(bool enabled) override;

    void showBanner(const BannerRequest& request) override;
    void hideBanner() override;

    void cacheInterstitial(const AdLocation& location) override;
    bool hasInterstitialReady(const AdLocation& location) override;
    void showInterstitial(const AdLocation& location) override;
    void interstitialEnabled(bool enabled);

    void registerDidClickCallback(Action callback) { didClick_ = std::move(callback); }

private:
    Json call(const std::string& operation, const Json& fields) const;
    void listen(const std::string& event, std::function<void(bool success)> listener);

    std::string group_;
    Action didClick_;
    Connections listeners_;
};

}  // namespace qv
