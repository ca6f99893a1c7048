#pragma once

#include <nlohmann/json.hpp>

#include "engine/native/EventPlugins.hpp"
#include "qvlibrary/analytics/AnalyticsModule.hpp"
#include "qvlibrary/analytics/tags/TagProvider.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {

/// The client of the engagement service: an analytics module, and a tag provider through the
/// service's channel. Without an API key and a user id it sends nothing and has no tags.
class QVOmniata : public AnalyticsModule, public TagProvider {
public:
    QVOmniata();

    std::string_view name() const override { return "omniata"; }

    void track(const std::string& eventName, const Json& parameters) override;
    void logPurchase(const std::string& productId, double price, const std::string& currencyCode,
                     const Json& extraParameters) override;

    /// The event of each start and resume and, once an install, the one with the device's ids.
    void trackLoad(const Json& userParameters = nullptr);
    void enablePushNotifications(const std::string& token);

    void initGTM() override;
    bool hasLoadedData() const override { return current_.is_object(); }
    std::optional<std::string> getString(const std::string& key) override;
    std::optional<double> getNumber(const std::string& key) override;
    std::optional<bool> getBoolean(const std::string& key) override;
    Ref<const Json> getTable(const std::string& key) override;
    const Json& getCurrentChannelData() const { return current_; }

    /// Without a channel it answers false during the call.
    void fetch(FetchCallback callback) override;
    std::optional<ApplyResult> apply() override;

    /// Set by the shop, whose last purchase request goes along with revenue.
    std::function<std::optional<std::string>()> getLastIAPRequestId;

private:
    bool start();
    void listen();
    void trackAlias();
    void receiveChannel(const std::optional<std::string>& content);

    NativePlugin<OmniataPlugin> plugin_;
    bool available_ = false;

    std::optional<int> channelId_;
    Json current_;
    Json fetched_;
    FetchCallback fetchCallback_;

    Connections listeners_;
    Connections registration_;
};

}  // namespace qv
