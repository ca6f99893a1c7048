#pragma once

#include "engine/native/SocialPlugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The social plug-in of the Windows phone build, whose host does the work.
class WPFacebookWrapper : public SocialPlugin {
public:
    WPFacebookWrapper();

    std::optional<FBAccessToken> getCurrentAccessToken() override;
    void login(const FBPermissions& permissions) override;
    void logout() override;
    void request(const std::string& path, std::optional<HttpMethod> httpMethod,
                 const Json& params) override;
    void showDialog(const std::string& action, const Json& params) override;
    void setFBConnectListener(FBCallback listener) override { listener_ = std::move(listener); }

private:
    FBCallback listener_;
    Connection hostEvents_;
};

}  // namespace qv
