#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/native/Plugins.hpp"

namespace engine {

struct BackendError {
    std::optional<int> code;
    std::string message;
};

/// One of the two is called, in a later step. Either may be empty.
template <class... Results>
struct BackendCallbacks {
    std::function<void(const Results&...)> success;
    std::function<void(const BackendError&)> error;
};

/// A record that the backend service keeps.
class CloudObject {
public:
    virtual ~CloudObject() = default;

    /// Null when it has no such key.
    virtual Json get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const Json& value) = 0;
};

using CloudObjects = std::vector<Ref<CloudObject>>;

class CloudQuery {
public:
    virtual ~CloudQuery() = default;

    virtual void limit(int count) = 0;
    virtual void skip(int count) = 0;
    virtual void find(BackendCallbacks<CloudObjects> callbacks) = 0;
};

/// The service's record of this device.
class Installation {
public:
    virtual ~Installation() = default;

    virtual void setDeviceToken(const std::string& token) = 0;
    virtual void save() = 0;
};

/// Users of the service who are known by their social-network account.
class SocialUsers {
public:
    struct Params {
        std::vector<std::string> permissions;
        BackendCallbacks<Ref<CloudObject>> callbacks;  ///< Success carries the user.
    };

    virtual ~SocialUsers() = default;

    virtual bool isLinked(const CloudObject& user) = 0;
    virtual void unlink(const Params& params) = 0;
    virtual void logIn(const Params& params) = 0;
    virtual void logInWithFacebook(const Params& params) = 0;
};

/// The backend service: objects, queries, users, installations, cloud functions and push channels.
class BackendPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.parse";

    /// Before `init`.
    virtual void enableLocalDatastore() = 0;
    virtual void init(const std::string& appId, const std::string& clientKey) = 0;
    virtual void enableAutomaticUser() = 0;

    /// Each is null when there is none.
    virtual Ref<Installation> getCurrentInstallation() = 0;
    virtual Ref<CloudObject> currentUser() = 0;
    virtual SocialUsers* socialUsers() { return nullptr; }

    virtual Ref<CloudQuery> newQuery(const std::string& className) = 0;

    /// Runs a cloud function.
    virtual void run(const std::string& name, BackendCallbacks<Json> callbacks) = 0;

    /// The channel without a name reaches every installation.
    virtual void subscribe(const std::string& channel) = 0;
};

}  // namespace engine
