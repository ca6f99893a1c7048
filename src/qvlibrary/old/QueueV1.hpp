#pragma once

#include <deque>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/services/social/FBRequest.hpp"

namespace qv::old {

/// The scheduler of "QVFB-v1", over the older social library: no time-out and no thought of
/// permissions. An error shows an alert and fails every request; the end of a session drops those
/// that wait without a word.
class QueueV1 {
public:
    QueueV1();

    void login(FBCallback callback = {}, std::optional<FBPermissions> permissions = {});
    void logout(FBCallback callback = {});

    static bool didLogin() { return FBLoginFlag::read(); }

protected:
    void makeRequest(FBRequest request);

    Event<> sessionEnded;

private:
    void listener(FBResponseEvent event);
    void followSession(const FBResponseEvent& event);
    void finishCurrentRequest(const FBResponseEvent& event);

    Ref<OldSocialPlugin> library_;
    std::deque<FBRequest> queue_;  ///< The first runs next.
    std::optional<FBRequest> current_;
    bool loggedIn_ = false;
    Lifetime lifetime_;
};

}  // namespace qv::old
