#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/native/EventPlugins.hpp"
#include "engine/net/HttpMessages.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Takes the plug-in's place on the simulator, and speaks to the engagement service over HTTPS.
class DummyOmniata : public OmniataPlugin {
public:
    void init(const std::string& apiKey, const std::string& userId,
              const std::string& organisation) override;
    void track(const std::string& eventName, const std::string& parameters) override;
    void channel(int channelId) override;
    void setChannelCallback(ChannelCallback callback) override { callback_ = std::move(callback); }

    void trackLoad(const std::string&) override {}
    void trackRevenue(double, const std::string&, const std::string&) override {}
    void enablePushNotifications(const std::string&) override {}

private:
    struct Account {
        std::string apiKey;
        std::string userId;
        std::string organisation;
    };

    HttpRequest requestTo(const std::string& domain, const std::string& path,
                          const std::string& query) const;
    void receiveChannel(const HttpResponse& response) const;

    std::optional<Account> account_;
    ChannelCallback callback_;
    Lifetime lifetime_;
};

}  // namespace qv
