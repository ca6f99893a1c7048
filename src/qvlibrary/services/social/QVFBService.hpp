#pragma once

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/persistence/QVAsyncData.hpp"
#include "qvlibrary/services/social/FBPictures.hpp"

namespace qv {

// Two signals of a service with the default prefix. Each carries a value and its key.
inline const QVAsyncData::DataSignal kFacebookLoggedIn{"kFacebookService", "loggedIn"};
inline const QVAsyncData::DataSignal kFacebookUserInfo{"kFacebookService", "userInfo"};

struct QVFBServiceConfig {
    std::string filename = "qvfbservice.json";
    SignalPath notificationsPrefix{"kFacebookService"};
};

struct FBFetchPictureParams {
    std::optional<std::string> userId;  ///< The player's when absent.
    double width = 40;
    double height = 40;
    bool ignoreSessionCache = false;
};

/// Keeps the player's "userInfo", "inboundRequests", "pictures" and "friendsList" in one saved
/// table and posts a signal for each change. It follows every login and logout of `QVFB`, which it
/// announces as "loggedIn".
class QVFBService {
public:
    explicit QVFBService(QVFBServiceConfig config = {});

    /// Restores the saved data, and logs in again if the last session ended logged in.
    void start();
    void stop();

    static void connect();
    static void disconnect();

    /// Posts every key with its value, after forgetting the pictures whose files have gone.
    void broadcastCurrentState();

    void fetchUserInfo(bool disconnectOnFailure = false);
    void fetchInboundRequests(bool filterDuplicatedRequests = false);
    void fetchPicture(const FBFetchPictureParams& params);
    void fetchUserFriendsList(FBFields fields = {});

    static void sendRequest(Json request, FBDataCallback callback);
    void deleteRequest(const Json& request, FBDataCallback callback = {},
                       bool doNotDeleteLocal = false);
    void deleteAllInboundRequests();

    const QVAsyncData& asyncData() const { return data_; }

private:
    void onLoginFinished(const FBRequest& login, const FBResponseEvent& event);
    void postLoggedIn(bool loggedIn) const;
    Json withoutDuplicates(const Json& requests);
    void storeRequests(const Json& requests);
    std::optional<std::string> playerId() const;

    QVAsyncData data_;
    std::set<std::string> currentSessionPictures_;
    Connections queueSignals_;
    TimerControls timers_;
    Lifetime lifetime_;
};

/// A service that is started when it is first required.
class QVFBServiceSingleton : public QVFBService {
public:
    QVFBServiceSingleton() { start(); }
};

/// The service that the game starts at its launch.
inline QVFBService& fbService() {
    return require<QVFBService>();
}

}  // namespace qv
