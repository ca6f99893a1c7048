#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/native/SocialPlugins.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Takes the place of either library in a build that lacks it: every login fails, so that no
/// request waits for ever.
class AbsentSocialPlugin {
public:
    /// The device's plug-in of that interface, or this substitute.
    template <class Interface>
    static Ref<Interface> unlessFound() {
        if (auto plugin = require<Plugins>().find<Interface>(Interface::kName)) return plugin;
        return std::make_shared<Substitute>();
    }

private:
    class Substitute : public SocialPlugin, public OldSocialPlugin {
    public:
        std::optional<FBAccessToken> getCurrentAccessToken() override { return std::nullopt; }
        void setFBConnectListener(FBCallback listener) override { listener_ = std::move(listener); }

        void login(const FBPermissions&) override { answer(FBResponseEvent::Phase::loginFailed); }
        void login(const std::string&, FBCallback listener, const FBPermissions&) override {
            setFBConnectListener(std::move(listener));
            answer(FBResponseEvent::Phase::loginFailed);
        }

        void logout() override { answer(FBResponseEvent::Phase::logout); }

        // Neither is called without a session.
        void request(const std::string&, std::optional<HttpMethod>, const Json&) override {}
        void showDialog(const std::string&, const Json&) override {}

    private:
        void answer(FBResponseEvent::Phase phase) const {
            require<Frames>().post([listener = listener_, phase] {
                callIfSet(listener, FBResponseEvent::session(phase));
            });
        }

        FBCallback listener_;
    };
};

}  // namespace qv
