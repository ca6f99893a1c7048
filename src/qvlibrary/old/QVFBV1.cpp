#include "qvlibrary/old/QVFBV1.hpp"

#include "engine/native/Alerts.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Masking.hpp"
#include "qvlibrary/services/social/FBResponses.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"

namespace qv::old {
namespace {

constexpr int kAlreadyEarned = 3501;

bool processListV1(FBResponseEvent& event, FBRequest& request) {
    if (!processPage(event, request, {})) return false;
    if (!event.isError) event.response = request.responseDataBuffer;
    return true;
}

void tellPosted(const FBResponseEvent& event) {
    const Json& reply = event.response;
    if (event.isError || reply.is_null() || reply.contains("isError") || reply.contains("error")) {
        return;
    }
    require<Alerts>().show(
        {.title = "Share on Facebook", .message = "Message posted!", .buttons = {"Ok"}});
}

bool isEarned(const HttpResponse& response) {
    const Json error = field(parseJson(response.text).value_or(nullptr), "error");
    return error.is_null() ? response.ok() : field(error, "code") == kAlreadyEarned;
}

}  // namespace

QVFBV1::QVFBV1() {
    sessionEnded.add([this] { userId_.clear(); });
}

void QVFBV1::postToWall(Json info, FBCallback callback, const std::string& userId) {
    makeRequest({.path = graphPath(userId, "/feed"),
                 .httpMethod = HttpMethod::post,
                 .params = std::move(info),
                 .processResponse = processResponse,
                 .callback = callback ? std::move(callback) : FBCallback(tellPosted)});
}

void QVFBV1::postPhotoToUserAlbum(const std::string& description, Directory baseDir,
                                  const std::string& fileName, FBCallback callback) {
    Json params = FBPhotoPost{{baseDir, fileName}}.toParams();
    if (!description.empty()) params["caption"] = description;
    makeRequest({.path = "me/photos",
                 .httpMethod = HttpMethod::post,
                 .params = std::move(params),
                 .processResponse = processResponse,
                 .callback = std::move(callback)});
}

void QVFBV1::showDialog() {
    makeRequest({.type = FB_SHOW_DIALOG, .action = "stream.publish", .params = Json::object()});
}

void QVFBV1::likeObject(const std::string& objectId, FBCallback callback) {
    makeRequest({.path = graphPath(objectId, "/likes"),
                 .httpMethod = HttpMethod::post,
                 .callback = std::move(callback)});
}

void QVFBV1::getPlatformInfo() {
    makeRequest({.path = "platform"});
}

void QVFBV1::getUserInfo(FBCallback callback, const std::string& userId) {
    const auto learnId = [this, callback, isMe = userId == kFBMe](const FBResponseEvent& event) {
        if (isMe) userId_ = asText(field(event.response, "id")).value_or(userId_);
        callIfSet(callback, event);
    };
    makeRequest(
        {.path = graphPath(userId), .processResponse = processResponse, .callback = learnId});
}

void QVFBV1::getUserFriends(FBCallback callback, const std::string& userId) {
    makeRequest({.path = graphPath(userId, "/friends"),
                 .processResponse = processListV1,
                 .callback = std::move(callback)});
}

void QVFBV1::getUserFriendsWithApp(FBCallback callback, const std::string& userId) {
    makeRequest({.path = graphPath(userId, "/friends?fields=name,installed"),
                 .processResponse = processListV1,
                 .processResponseParams = {{"installed", true}},
                 .callback = std::move(callback)});
}

void QVFBV1::setScore(double score, Action callback) {
    postAsApplication("/scores?", {{"score", formatNumber(score)}},
                      [callback](const HttpResponse&) { callIfSet(callback); });
}

void QVFBV1::completeAchievement(const std::string& achievementURL,
                                 std::function<void(bool)> callback) {
    postAsApplication(
        "/achievements?", {{"achievement", achievementURL}},
        [callback](const HttpResponse& response) { callIfSet(callback, isEarned(response)); });
}

void QVFBV1::postAsApplication(const std::string& edge, QueryFields query, HttpCallback callback) {
    const auto& appToken = facebookConfig().appToken;
    if (!appToken) return;
    query.emplace_back("access_token", *appToken);
    const auto post = [this, edge, query, callback] {
        if (userId_.empty()) return;
        const std::string url = graphAddress() + graphPath(userId_, edge) + buildQuery(query);
        require<Http>().send(
            {.url = url, .method = HttpMethod::post, .shownUrl = maskField(url, "access_token")},
            callback);
    };
    if (!userId_.empty()) return post();
    getUserInfo([post](const FBResponseEvent&) { post(); });
}

}  // namespace qv::old
