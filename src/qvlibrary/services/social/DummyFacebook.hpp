#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/native/SocialPlugins.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// The social network of the simulator: three fake users, of whom the player picks one in an alert,
/// and canned answers that come after a short random delay.
class DummyFacebook : public SocialPlugin {
public:
    std::optional<FBAccessToken> getCurrentAccessToken() override;
    void login(const FBPermissions& permissions) override;
    void logout() override;
    void request(const std::string& path, std::optional<HttpMethod> httpMethod,
                 const Json& params) override;
    void showDialog(const std::string& action, const Json& params) override;
    void setFBConnectListener(FBCallback listener) override { listener_ = std::move(listener); }

    /// Null without a session.
    Json rawCurrentUserInfo() const;

private:
    void loginAs(std::optional<int> user);
    Json friends() const;
    void answer(FBResponseEvent event);

    std::optional<int> user_;  ///< Counted from 1.
    FBCallback listener_;
    TimerControls timers_;
    Lifetime lifetime_;
};

}  // namespace qv
