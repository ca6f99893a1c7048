#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"
#include "engine/native/Plugins.hpp"
#include "engine/net/HttpMessages.hpp"

namespace engine {

using FBPermissions = std::vector<std::string>;

/// The texts of a list that was stored or sent.
inline FBPermissions permissionsFrom(const Json& list) {
    FBPermissions permissions;
    for (const Json& entry : asList(list)) {
        if (const auto name = asText(entry)) permissions.push_back(*name);
    }
    return permissions;
}

/// The social network's answer to a call. It does not say which call it answers.
struct FBResponseEvent {
    /// A failure that is not the network's own answer has no type.
    enum class Type { none, session, request, dialog };
    enum class Phase { none, login, logout, loginFailed, loginCancelled };

    struct Error {
        std::optional<std::string> code;
        std::string message;
    };

    Type type = Type::none;
    Phase phase = Phase::none;  ///< Of a session event.
    bool isError = false;

    /// A text as it comes from the plug-in; whoever receives it may decode it in place.
    Json response;

    std::optional<std::string> token;  ///< Of a login through the older library.
    std::optional<Error> error;

    static FBResponseEvent failure() { return {.isError = true}; }
    static FBResponseEvent session(Phase phase) { return {.type = Type::session, .phase = phase}; }

    bool endsSession() const { return phase != Phase::none && phase != Phase::login; }
};

using FBCallback = std::function<void(const FBResponseEvent&)>;

struct FBAccessToken {
    std::string token;
    Json expirationDate;  ///< In the plug-in's own form; null when it does not expire.
    FBPermissions grantedPermissions;
};

/// What both generations of the social network's library offer. Every call, a login included, is
/// answered by one later event to the listener.
class SocialCalls : public Plugin {
public:
    virtual void logout() = 0;

    /// The path is relative to the graph API and may carry a query. No method means a read.
    virtual void request(const std::string& path, std::optional<HttpMethod> httpMethod,
                         const Json& params) = 0;

    virtual void showDialog(const std::string& action, const Json& params) = 0;
};

class SocialPlugin : public SocialCalls {
public:
    static constexpr const char* kName = "plugin.facebook.v4";

    /// Nothing while there is no session.
    virtual std::optional<FBAccessToken> getCurrentAccessToken() = 0;

    virtual void login(const FBPermissions& permissions) = 0;
    virtual void setFBConnectListener(FBCallback listener) = 0;

    /// Tells the network of the install. No event answers it.
    virtual void publishInstall() {}
};

/// The older library, which takes its listener with each login.
class OldSocialPlugin : public SocialCalls {
public:
    static constexpr const char* kName = "facebook";

    virtual void login(const std::string& appId, FBCallback listener,
                       const FBPermissions& permissions) = 0;
};

}  // namespace engine
