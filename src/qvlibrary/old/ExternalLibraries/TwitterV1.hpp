#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Lifetime.hpp"
#include "engine/net/OAuth.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv::old {

struct QVTwitterConfig {
    // The application's consumer credentials.
    std::string key;
    std::string secret;

    std::string webURL;  ///< The callback address that is registered for the application.
};

/// "Twitter-v1": the three-legged OAuth login in a web popup, and signed calls of the REST API. It
/// keeps nothing between calls.
struct TwitterV1 {
    using ReplyTable = std::map<std::string, std::string>;

    /// At most one of them is called.
    struct LoginCallbacks {
        std::function<void(const std::string& message)> onError;
        Action onCancel;

        /// The table has at least "oauth_token" and "oauth_token_secret".
        std::function<void(const ReplyTable&)> onSuccess;
    };

    struct Reply {
        Json reply = Json::object();  ///< Its `errors` list tells what the API refused.
        bool failed = false;          ///< The body was not JSON.
        bool accepted = false;        ///< The status was one of success.
        std::string rawText;          ///< Of a failed reply.
    };

    struct RestCall {
        oauth::Credentials consumer;
        oauth::Credentials accessToken;
        std::string path;  ///< Under the API's root.
        HttpMethod method = HttpMethod::get;
        QueryFields values;
        std::function<void(const Reply&)> callback;
    };

    static void login(const QVTwitterConfig& config, LoginCallbacks callbacks);
    static void send_request(const RestCall& call);
};

}  // namespace qv::old
