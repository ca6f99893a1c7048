#pragma once

#include <optional>
#include <string>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// Tells analytics of the full-screen ads of one type, each under an id that the native side can
/// mark as clicked.
class Impressions {
public:
    explicit Impressions(AdType type);

    /// Counts and logs an ad that is about to be shown, with further parameters. Gives its id.
    std::string begin(const AdNetworkModule& network, Json parameters = Json::object());

    /// Logs a click on the last ad.
    void click() const;

    void startSession() { sessionTotal_ = 0; }

    /// Logs, once, the click that the native side has marked in an earlier launch.
    static void logRememberedClick();

private:
    AdType type_;
    int sessionTotal_ = 0;
    std::optional<std::string> lastId_;
};

}  // namespace qv
