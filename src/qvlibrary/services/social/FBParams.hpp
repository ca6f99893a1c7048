#pragma once

#include "qvlibrary/services/social/FBPosts.hpp"
#include "qvlibrary/services/social/FBRequest.hpp"

/// The parameters of the social operations.
namespace qv {

struct FBLoginParams {
    std::optional<FBPermissions> permissions;  ///< The queue's basic ones when absent.
    FBCallback callback;
    bool blockInterface = false;
    bool additionalPermissions = false;
};

struct FBReadParams {
    std::string userId = kFBMe;
    FBDataCallback callback;
};

struct FBReceivedRequestsParams {
    std::string userId = kFBMe;
    FBFields fields;
    FBDataCallback callback;
};

template <class Callback>
struct FBPermissionsParams {
    std::string userId = kFBMe;
    bool invalidateCache = false;
    bool queuePush = false;
    Callback callback;
};

struct FBFriends {
    std::optional<Json> list;  ///< Nothing when it was not read.
    bool refused = false;      ///< There was no session or no permission, so nothing was asked.
};

struct FBFriendsParams {
    std::string userId = kFBMe;
    bool friendsWithoutApp = false;
    FBFields fields;
    Json filters;  ///< The values that an entry's fields must have.
    std::function<void(const FBFriends&)> callback;
};

struct FBSetScoreParams {
    std::string userId = kFBMe;
    double score = 0;
    FBCallback callback;
};

struct FBDeleteScoreParams {
    std::string userId = kFBMe;
    FBCallback callback;
};

struct FBDeleteRequestParams {
    Json request;  ///< An app request, as it was received.
    FBDataCallback callback;
};

struct FBRequestDialogParams {
    Json requestParams = Json::object();
    FBDataCallback callback;
};

struct FBDialogParams {
    Json requestParams = Json::object();
    FBCallback callback;
    bool blockInterface = false;
};

struct FBMessageParams {
    Json requestParams = Json::object();
    FBCallback callback;
    bool blockInterface = false;
    std::string analytics = "QV-Send Message";
};

struct FBWallParams {
    FBFeedPost requestParams;
    FBCallback callback;
    bool blockInterface = true;
    std::string analytics = "QV-Post to Wall";
    std::string omniataAnalytics = "qv_fb_post_to_wall";
};

struct FBPhotoParams {
    FBPhotoPost requestParams;
    FBCallback callback;
    bool blockInterface = true;
    std::string analytics = "QV-Post Photo to Album";
};

/// Hands on the `data` of a list of friends.
inline FBCallback answeringFriends(std::function<void(const FBFriends&)> callback) {
    return answeringData([callback = std::move(callback)](const std::optional<Json>& list) {
        callIfSet(callback, FBFriends{.list = list});
    });
}

}  // namespace qv
