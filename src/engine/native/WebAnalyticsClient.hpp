#pragma once

#include <optional>
#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// The web-analytics client of the Windows phone, which has no native tracker.
class WebAnalyticsClient : public Plugin {
public:
    static constexpr const char* kName = "plugin.webanalytics";

    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    struct Params {
        bool isLive = false;
        bool debug = false;
        std::string testTrackingId;
        std::string productionTrackingId;
        std::string appName;
        std::string appVersion;
        std::optional<std::string> clientId;
    };

    virtual void init(const Params& params) = 0;
    virtual void enterScreen(Text name) = 0;
    virtual void social(Text network, OptionalText target, Text action) = 0;
    virtual void timing(double value, Text category, OptionalText name, OptionalText label) = 0;
    virtual void event(Text category, Text action, OptionalText label,
                       std::optional<double> value) = 0;
    virtual void exception(Text description, bool fatal) = 0;
};

}  // namespace engine
