#pragma once

#include "qvlibrary/services/social/FBPictures.hpp"
#include "qvlibrary/services/social/FBQueue.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"

namespace qv {

/// The social network. Every operation answers through its callback, which may come long after the
/// caller has gone, and logs the player in first when it has to.
///
///     facebook().postToWall({.requestParams = facebookConfig().shareScore, .callback = tell});
class QVFB : public FBQueue {
public:
    QVFB();

    // Reads
    void getUserInfo(FBReadParams params);
    void getUserFriends(FBFriendsParams params);
    void getUserFriendsWithApp(FBFriendsParams params) { getUserFriends(std::move(params)); }
    void getUserFriendsWithoutApp(FBFriendsParams params);
    void getPlatformInfo();

    /// A successful answer is kept for the run, and given again before the call returns.
    void getPermissions(FBPermissionsParams<FBCallback> params);

    // Scores
    void getScore(FBReadParams params);
    void deleteScore(FBDeleteScoreParams params);

    /// Does nothing at all while score sync is off.
    void setScore(FBSetScoreParams params);

    /// The callback gets the new state, which stays off when the player refuses the permission.
    void setEnableScoreSync(bool enabled, std::function<void(bool enabled)> callback);

    // Achievements

    /// Marks the player's achievement of that object as earned. It asks for no permission: without
    /// the one to publish, nothing is sent. Nobody hears the answer.
    void completeAchievement(const std::string& achievementURL);

    /// Until the player has chosen, whether the session may publish.
    bool getEnableScoreSync() const;

    // Pictures
    void getPicture(FBPictureParams params) { pictures_.getPicture(std::move(params)); }
    void getUserListPictures(FBUserListParams params) {
        pictures_.getUserListPictures(std::move(params));
    }

    // App requests
    void getReceivedRequests(FBReceivedRequestsParams params);
    void showRequestDialog(FBRequestDialogParams params);
    void showInviteFriendsWithoutAppDialog(FBDialogParams params);

    /// A request without an id is answered at once, with a null value.
    void deleteRequest(FBDeleteRequestParams params);

    // Posts
    void postToWall(FBWallParams params);
    void postPhotoToWall(FBWallParams params) { postToWall(std::move(params)); }
    void postPhotoToUserAlbum(FBPhotoParams params);
    void showDialog(FBDialogParams params);
    void showMessageDialog(FBMessageParams params);

    /// Opens the maker's page in the network's own application, else in the browser.
    static void openQuivoFBPage();

    // The localisation keys that fill "%{store_name}" and "%{device_name}" in posts.
    static std::string getStoreName();
    static std::string getSupportedDevices();

private:
    void makePermittedRequest(FBRequest request, Action onRefused = {});

    FBPictures pictures_;
    std::map<std::string, FBResponseEvent> permissions_;  ///< By user.
    TimerControls timers_;
};

inline QVFB& facebook() {
    return require<QVFB>();
}

}  // namespace qv
