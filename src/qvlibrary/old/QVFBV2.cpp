/*
 * Builds an `FBRequest` for each social operation and hands it to the inherited `makeRequest`.
 * Graph calls name a path and an HTTP method, while dialogs name an action and take their
 * parameters along. Friend reads, score changes and request deletions pass through
 * `makeRequestWithToken`, which logs the player in when needed and completes the path with the
 * token. The `answering...` adapters stand between the queue's events and callbacks that take
 * another type.
 */
#include "qvlibrary/old/QVFBV2.hpp"

#include "engine/net/Url.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/services/social/FBResponses.hpp"

namespace qv::old {
namespace {

// Each set goes with the requests that need it; `makeRequestWithToken` also checks it against what
// the player has granted.
const FBPermissions kBasicInfo{"basic_info"};
const FBPermissions kPublishActions{"basic_info", "publish_actions"};
const FBPermissions kPublishStream{"basic_info", "publish_stream"};
const FBPermissions kPhotoUpload{"basic_info", "photo_upload"};
const FBPermissions kUserFriends{"basic_info", "user_friends"};

/// The older library names the post that it has made.
bool processPostV2(FBResponseEvent& event, FBRequest& request) {
    // An answer without a post id counts as cancelled, so `processResponse` sees just the answers
    // that carry one.
    if (responseContains(event, "success?post_id")) return processResponse(event, request);
    markCancelled(event);
    return true;
}

void sendHit(const std::string& action) {
    analytics().sendSocialHit("Facebook", action);
}

}  // namespace

QVFBV2::QVFBV2()
    : pictures_([this](const std::string& path, FBDataCallback answer) {
          // The pictures have no queue of their own: their reads take their turn among the other
          // requests made here.
          makeRequest({.path = path,
                       .httpMethod = HttpMethod::get,
                       .processResponse = processResponse,
                       .callback = answeringData(std::move(answer))});
      }) {
    // Another player may log in next, so what is kept about "me" must not outlive the session.
    sessionEnded.add([this] { pictures_.forgetMe(); });
}

/// The token ends the query, so the path is only whole once the player has logged in.
void QVFBV2::makeRequestWithToken(FBRequest request, Action onRefused) {
    // This is asked before the login and again after it, since a player can log in and still
    // withhold a permission. The permissions are copied, so the check does not depend on the
    // request.
    const auto isReady = [this, needed = request.permissions] {
        return userAccessToken() && hasPermissions(needed);
    };
    const FBCallback build = [this, request, onRefused,
                              isReady](const FBResponseEvent& login) mutable {
        if (login.isError || !isReady()) return onRefused();
        // A path that already has a query is continued: "x?method=delete" becomes
        // "x?method=delete&access_token=T&", while "x/friends" becomes
        // "x/friends?access_token=T&". The token is escaped because a reserved character in it
        // would break the query.
        request.path += request.path.find('?') == std::string::npos ? '?' : '&';
        request.path += "access_token=" + urlEscape(*userAccessToken()) + "&";
        makeRequest(request);
    };
    // The empty event stands in for the answer of a login that was not needed, so both ways run
    // the same code.
    if (isReady()) return build({});
    login(request.permissions, build);
}

// The callback is copied into the request and into the refusal, as either may have to answer: the
// request once it is sent, the refusal when the login fails or a permission is missing.
void QVFBV2::postWithToken(std::string path, FBCallback callback) {
    makeRequestWithToken({.permissions = kPublishActions,
                          .path = std::move(path),
                          .httpMethod = HttpMethod::post,
                          .callback = callback},
                         [callback] { callIfSet(callback, FBResponseEvent::failure()); });
}

void QVFBV2::getPlatformInfo() {
    makeRequest({.path = "platform"});
}

void QVFBV2::getUserInfo(FBReadParams params) {
    makeRequest({.permissions = kBasicInfo,
                 .path = graphPath(params.userId),
                 .processResponse = processResponse,
                 .callback = answeringResponse(std::move(params.callback))});
}

void QVFBV2::getUserFriends(FBFriendsParams params) {
    // The callback is copied here, not moved, because the refusal below needs it too.
    FBRequest request = listRead(graphPath(params.userId, "/friends") + fieldsQuery(params.fields),
                                 answeringFriends(params.callback));
    request.permissions = kUserFriends;
    // The filters are not part of the path; they travel with the request for use when its response
    // is processed.
    request.processResponseParams = std::move(params.filters);
    makeRequestWithToken(std::move(request), [callback = params.callback] {
        callIfSet(callback, FBFriends{.refused = true});
    });
}

void QVFBV2::getUserFriendsWithApp(FBFriendsParams params) {
    // The filter looks at `installed`, so that field has to be requested as well. Fields that the
    // caller chose are kept, but the caller's filters are replaced.
    params.fields.insert({"name", "installed"});
    params.filters = {{"installed", true}};
    getUserFriends(std::move(params));
}

void QVFBV2::getScore(FBReadParams params) {
    makeRequest(listRead(graphPath(params.userId, "/scores"), answeringData(params.callback)));
}

void QVFBV2::setScore(FBSetScoreParams params) {
    // The score travels in the query: 5 gives a path ending in "/scores?score=5", to which the
    // token is then joined with "&".
    postWithToken(graphPath(params.userId, "/scores?score=") + formatNumber(params.score),
                  std::move(params.callback));
}

void QVFBV2::deleteScore(FBDeleteScoreParams params) {
    // The deletion is sent as a POST, and the `method` parameter tells the graph API to treat it
    // as a DELETE.
    postWithToken(graphPath(params.userId, "/scores?method=delete"), std::move(params.callback));
}

void QVFBV2::getReceivedRequests(FBReceivedRequestsParams params) {
    makeRequest(listRead(graphPath(params.userId, "/apprequests") + fieldsQuery(params.fields),
                         answeringData(params.callback)));
}

void QVFBV2::showRequestDialog(FBRequestDialogParams params) {
    sendHit("App Request");
    makeRequest({.type = FB_SHOW_DIALOG,
                 .action = "apprequests",
                 .params = std::move(params.requestParams),
                 .callback = answeringResponse(std::move(params.callback))});
}

void QVFBV2::deleteRequest(FBDeleteRequestParams params) {
    const auto id = asText(field(params.request, "id"));
    if (!id) return callIfSet(params.callback, std::make_optional<Json>());
    postWithToken(graphPath(*id, "?method=delete"), answeringResponse(params.callback));
}

void QVFBV2::post(std::string action, const std::string& hit, PostParams params) {
    sendHit(hit);
    makeRequest({.type = FB_SHOW_DIALOG,
                 .permissions = kPublishStream,
                 .action = std::move(action),
                 .params = std::move(params.requestParams),
                 .processResponse = processPostV2,
                 .callback = std::move(params.callback)});
}

void QVFBV2::postPhotoToUserAlbum(PostParams params) {
    makeRequest({.permissions = kPhotoUpload,
                 .path = "me/photos",
                 .httpMethod = HttpMethod::post,
                 .params = std::move(params.requestParams),
                 .processResponse = processResponse,
                 .callback = std::move(params.callback)});
    sendHit("Post Photo to Album");
}

}  // namespace qv::old
