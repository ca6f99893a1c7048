#pragma once

#include <deque>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/services/social/FBParams.hpp"

namespace qv::old {

/// The scheduler of "QVFB-v2", over the older social library. It reads the granted permissions
/// after every login, and goes on asking for those that a request lacks.
class QueueV2 {
public:
    QueueV2();

    /// On success the event's response is the list of granted permissions.
    void login(std::optional<FBPermissions> permissions = {}, FBCallback callback = {});
    void logout(FBCallback callback = {});

    bool isLoggedIn() const { return loggedIn_; }
    static bool didLogin() { return FBLoginFlag::read(); }

    /// A successful answer is kept for the run, and given again before the call returns.
    void getPermissions(FBPermissionsParams<FBDataCallback> params);

protected:
    /// The GET of every page of a list.
    static FBRequest listRead(std::string path, FBCallback callback);

    void makeRequest(FBRequest request);
    bool hasPermissions(const FBPermissions& needed) const;
    const std::optional<std::string>& userAccessToken() const { return token_; }

    Event<> sessionEnded;

private:
    void loginFor(FBRequest waiting);
    void begin(FBRequest request);
    void listener(FBResponseEvent event);
    void followSession(const FBResponseEvent& event);
    void refreshPermissions(const FBResponseEvent& login);
    void finishCurrentRequest(const FBResponseEvent& event);

    Ref<OldSocialPlugin> library_;
    std::deque<FBRequest> queue_;  ///< The first runs next.
    std::optional<FBRequest> current_;
    bool loggedIn_ = false;
    std::optional<std::string> token_;
    Json granted_;                             ///< A record by the permission's name.
    std::map<std::string, Json> permissions_;  ///< By user.
    TimerControls timers_;
    Lifetime lifetime_;
};

}  // namespace qv::old
