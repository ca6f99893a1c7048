#pragma once

#include <optional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Without an application key no device is registered.
struct QVPushConfig {
    std::string appKey;
    std::string appSecret;
    /// What a short link's words are appended to; the setting "hosts.shortLinks" when absent.
    std::optional<std::string> linkBaseURL;
    /// Finds those words in a text: its first group or, without one, all that it matches.
    std::string linkRegex = "[Tt][Rr][Yy] [^[:punct:]]*";
};

/// Registers the device's token with the push service, and opens the link that a push notification
/// carries in its text.
class QVPush {
public:
    struct Notification {
        std::string alert;
        std::string applicationState;  ///< "active" when it came while the game was in front.
    };

    QVPush();

    /// Opens its link; while the game is in front, only if the player wants to.
    static void receivedNotification(const Notification& notification);

private:
    Connection listener_;
};

}  // namespace qv
