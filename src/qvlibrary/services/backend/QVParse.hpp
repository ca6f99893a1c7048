#pragma once

#include "qvlibrary/services/backend/CloudProxies.hpp"
#include "qvlibrary/services/backend/ErrorCodes.hpp"

namespace qv {

/// A game that uses the backend has to provide it.
struct QVParseConfig {
    std::optional<int> userVersion;  ///< Required.
    std::string appId;
    std::string clientKey;
    bool enableLocalDatastore = false;
    bool enableAutomaticUser = false;
};

/// The front of the backend service. It starts the plug-in, or `DummyQVParse` in a build without
/// it, and keeps the device's installation up to date with its push token.
///
///     require<QVParse>()->run("dailyBonus", {.success = grantBonus});
class QVParse {
public:
    struct FindAllParams {
        Ref<CloudQuery> query;
        int step = 100;  ///< The size of a page.
        BackendCallbacks<CloudObjects> callbacks;
    };

    QVParse();

    /// The plug-in's own operations.
    BackendPlugin* operator->() const { return backend_; }

    /// The plug-in's social logins or, when it has none, some that always fail.
    SocialUsers& FacebookUtils() const;

    void registerPush() const;

    /// Fetches every result, page by page, and hands them over together.
    static void findAll(FindAllParams params);

    static CloudProxy createProxy(Ref<CloudObject> object) { return CloudProxy(std::move(object)); }
    static CloudTableProxy createTableProxy(const std::map<std::string, Ref<CloudObject>>& table) {
        return CloudTableProxy(table);
    }

    /// One handler of the callbacks, as a function that can be called whether it is set or not.
    template <class Callbacks, class Handler>
    static Handler callCallback(Handler Callbacks::*handler, const Callbacks& callbacks) {
        return [call = callbacks.*handler](const auto&... args) { callIfSet(call, args...); };
    }

    /// Callbacks that tell the first and then the second.
    template <class Callbacks>
    static Callbacks combineCallbacks(const Callbacks& first, const Callbacks& second) {
        const auto both = [&](auto handler) {
            return [one = callCallback(handler, first),
                    other = callCallback(handler, second)](const auto&... args) {
                one(args...);
                other(args...);
            };
        };
        return {.success = both(&Callbacks::success), .error = both(&Callbacks::error)};
    }

private:
    void start(const QVParseConfig& config) const;
    void onNotification(const Json& event) const;

    Ref<BackendPlugin> plugin_;
    BackendPlugin* backend_;
    Connection listener_;
};

}  // namespace qv
