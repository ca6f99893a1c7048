#pragma once

#include "engine/native/BackendPlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// Takes the place of a missing backend plug-in, and of the social logins of one that lacks them.
/// Every request fails half a second later, with an empty error.
class DummyQVParse : public BackendPlugin, public SocialUsers {
public:
    void enableLocalDatastore() override {}
    void init(const std::string&, const std::string&) override {}
    void enableAutomaticUser() override {}
    void subscribe(const std::string&) override {}

    Ref<Installation> getCurrentInstallation() override { return nullptr; }
    Ref<CloudObject> currentUser() override { return nullptr; }
    Ref<CloudQuery> newQuery(const std::string& className) override;

    void run(const std::string&, BackendCallbacks<Json> callbacks) override {
        failLater(callbacks.error);
    }

    bool isLinked(const CloudObject&) override { return false; }
    void unlink(const Params& params) override { failLater(params.callbacks.error); }
    void logIn(const Params& params) override { failLater(params.callbacks.error); }
    void logInWithFacebook(const Params& params) override { failLater(params.callbacks.error); }

    void failLater(const std::function<void(const BackendError&)>& error);

private:
    TimerControls timers_;
};

}  // namespace qv
