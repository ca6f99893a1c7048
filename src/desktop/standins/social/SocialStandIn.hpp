#pragma once

#include "desktop/standins/analytics/Noting.hpp"
#include "desktop/standins/social/SampleGraph.hpp"
#include "engine/base/Lifetime.hpp"

namespace desktop {

/// A social network that lives on this computer. It asks once whether to log in as its sample
/// player, remembers that, grants whatever is asked, and publishes nothing.
class SocialStandIn : public Noting<SocialPlugin> {
public:
    explicit SocialStandIn(SampleGraph::Generation generation = SampleGraph::Generation::current)
        : Noting("social"), graph_(generation) {}

    std::optional<FBAccessToken> getCurrentAccessToken() override;
    void login(const FBPermissions& permissions) override;
    void logout() override;
    void request(const std::string& path, std::optional<HttpMethod> httpMethod,
                 const Json& params) override;
    void showDialog(const std::string& action, const Json& params) override;
    void setFBConnectListener(FBCallback listener) override { listener_ = std::move(listener); }
    void publishInstall() override { note("publishInstall"); }

private:
    void grant(const FBPermissions& permissions);
    void answer(FBResponseEvent event);

    SampleGraph graph_;
    FBCallback listener_;
    Lifetime loginCard_;
    Lifetime lifetime_;
};

}  // namespace desktop
