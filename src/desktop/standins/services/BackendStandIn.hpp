#pragma once

#include "desktop/Prelude.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/native/BackendPlugin.hpp"

namespace desktop {

/// A backend with nothing on it: no user, no object and no cloud function. It notes no key.
class BackendStandIn : public Noting<BackendPlugin> {
public:
    BackendStandIn();

    void enableLocalDatastore() override { note("enableLocalDatastore"); }
    void init(const std::string&, const std::string&) override { note("init"); }
    void enableAutomaticUser() override { note("enableAutomaticUser"); }

    Ref<Installation> getCurrentInstallation() override;
    Ref<CloudObject> currentUser() override { return nullptr; }
    Ref<CloudQuery> newQuery(const std::string& className) override;

    void run(const std::string& name, BackendCallbacks<Json> callbacks) override;
    void subscribe(const std::string& channel) override {
        note("subscribe", {{"channel", channel}});
    }
};

}  // namespace desktop
