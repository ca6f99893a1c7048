#pragma once

#include "qvlibrary/old/ExternalLibraries/TwitterV1.hpp"

namespace qv::old {

/// "QVTwitter-v1": posts tweets from within the game, with an access token that it keeps between
/// launches. The game has to provide a `QVTwitterConfig`.
class QVTwitterV1 {
public:
    struct Answer {
        bool isError = false;
        std::string message;
        bool expected = false;  ///< The error is a known one, which the player has been shown.

        bool operator==(const Answer&) const = default;
    };

    using Callback = std::function<void(const Answer&)>;

    /// Logs in with the saved token, if the network still accepts it.
    void restoreSavedAccessToken(Callback callback = {}, bool backgroundRequest = false);

    /// Tries the saved token, and then asks the player.
    void login(Callback callback = {}, bool skipRestore = false);
    void logout(Callback callback = {});

    bool isLoggedIn() const { return accessToken_.has_value(); }
    const std::optional<std::string>& getScreenName() const { return screenName_; }

    /// Logs in when needed, and posts once the player has confirmed. An alert that ends without a
    /// click gives no answer.
    void tweet(const std::string& message, Callback callback = {});

private:
    void requestAccessToken(Callback callback);
    void publish(const std::string& message, Callback callback);
    void send(const oauth::Credentials& token, TwitterV1::RestCall call, bool blocks);

    std::optional<oauth::Credentials> accessToken_;
    std::optional<std::string> screenName_;
    Lifetime lifetime_;
};

}  // namespace qv::old
