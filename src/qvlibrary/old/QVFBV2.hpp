#pragma once

#include "qvlibrary/old/QueueV2.hpp"
#include "qvlibrary/services/social/FBPictures.hpp"

namespace qv::old {

/// "QVFB-v2": the social operations before the current plug-in. Posts are not localised and never
/// block the screen, and their hits are sent when they are asked for, whatever becomes of them.
class QVFBV2 : public QueueV2 {
public:
    struct PostParams {
        Json requestParams = Json::object();
        FBCallback callback;
    };

    QVFBV2();

    // Reads
    void getPlatformInfo();
    void getUserInfo(FBReadParams params);
    void getUserFriends(FBFriendsParams params);
    void getUserFriendsWithApp(FBFriendsParams params);

    // Scores
    void getScore(FBReadParams params);
    void setScore(FBSetScoreParams params);
    void deleteScore(FBDeleteScoreParams params);

    // Pictures
    void getPicture(FBPictureParams params) { pictures_.getPicture(std::move(params)); }
    void getUserListPictures(FBUserListParams params) {
        pictures_.getUserListPictures(std::move(params));
    }

    // App requests
    void getReceivedRequests(FBReceivedRequestsParams params);
    void showRequestDialog(FBRequestDialogParams params);

    /// A request without an id is answered at once, with a null value.
    void deleteRequest(FBDeleteRequestParams params);

    // Posts
    void postToWall(PostParams params) { post("feed", "Post to Wall", std::move(params)); }
    void postPhotoToWall(PostParams params) { postToWall(std::move(params)); }
    void showDialog(PostParams params) { post("feed", "Show Dialog", std::move(params)); }
    void showMessageDialog(PostParams params) { post("send", "Send Message", std::move(params)); }
    void postPhotoToUserAlbum(PostParams params);

private:
    void post(std::string action, const std::string& hit, PostParams params);
    void postWithToken(std::string path, FBCallback callback);
    void makeRequestWithToken(FBRequest request, Action onRefused);

    FBPictures pictures_;
};

}  // namespace qv::old
