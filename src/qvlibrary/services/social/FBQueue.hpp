#pragma once

#include <deque>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/core/StackTrace.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/services/social/FBParams.hpp"

namespace qv {

// Both are posted with the request's type as a further crumb: `kQVFBRequestBegan / FB_LOGOUT`.
inline const Signal<FBRequest> kQVFBRequestBegan{"QVFB", "requestBegan"};
inline const Signal<FBRequest, FBResponseEvent> kQVFBRequestFinished{"QVFB", "requestFinished"};

/// Runs requests over the social plug-in, one at a time. It logs the player in when a request needs
/// a session, asks once for the permissions that it lacks, and gives up on one that takes too long.
class FBQueue {
public:
    static inline const FBPermissions basicPermissions{"public_profile"};

    explicit FBQueue(Ref<SocialPlugin> plugin);

    void login(FBLoginParams params = {});

    /// Runs next, and fails every request that waits.
    void logout(FBCallback callback = {});

    bool isLoggedIn() const { return getAccessToken().has_value(); }
    std::optional<FBAccessToken> getAccessToken() const { return plugin_->getCurrentAccessToken(); }

    /// Whether the last session ended logged in, also in an earlier run.
    static bool didLogin() { return FBLoginFlag::read(); }

protected:
    void makeRequest(FBRequest request,
                     std::source_location place = std::source_location::current());

    /// False without a session.
    bool hasPermissions(const FBPermissions& needed) const;

    /// After a logout or a login that failed, before anyone's callback.
    Event<> sessionEnded;

private:
    using Request = Ref<FBRequest>;

    void enqueue(Request request);
    void processRequest(Request request);
    void loginFor(const Request& waiting, const FBPermissions& permissions, bool additional);
    void begin(Request request);
    void fbListener(FBResponseEvent event);
    void finishCurrentRequest(const FBResponseEvent& event);
    void showIndicator(bool shown);

    Ref<SocialPlugin> plugin_;
    std::deque<Request> queue_;
    Request current_;
    bool indicatorShown_ = false;
    TimerControls timers_;
    Lifetime lifetime_;
};

}  // namespace qv
