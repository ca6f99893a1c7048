#pragma once

#include "engine/net/Url.hpp"
#include "qvlibrary/old/QueueV1.hpp"

namespace qv::old {

/// "QVFB-v1": the first social operations. Unless the event that a callback gets is an error, its
/// response is the decoded reply or, of a list, the entries of all pages.
class QVFBV1 : public QueueV1 {
public:
    QVFBV1();

    /// Without a callback, an alert tells of a success.
    void postToWall(Json info, FBCallback callback = {}, const std::string& userId = kFBMe);
    void postPhotoToWall(Json info, FBCallback callback = {}, const std::string& userId = kFBMe) {
        postToWall(std::move(info), std::move(callback), userId);
    }

    /// The description is the photo's caption.
    void postPhotoToUserAlbum(const std::string& description, Directory baseDir,
                              const std::string& fileName, FBCallback callback = {});
    void showDialog();
    void likeObject(const std::string& objectId, FBCallback callback = {});

    void getPlatformInfo();
    void getUserInfo(FBCallback callback, const std::string& userId = kFBMe);
    void getUserFriends(FBCallback callback, const std::string& userId = kFBMe);
    void getUserFriendsWithApp(FBCallback callback, const std::string& userId = kFBMe);

    // These two go straight to the graph API, with the configuration's `appToken`. Without that, or
    // when the player's id cannot be learnt, nothing is sent and no answer comes.
    void setScore(double score, Action callback = {});
    void completeAchievement(const std::string& achievementURL,
                             std::function<void(bool didComplete)> callback = {});

private:
    void postAsApplication(const std::string& edge, QueryFields query, HttpCallback callback);

    std::string userId_;
};

}  // namespace qv::old
