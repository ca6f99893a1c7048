/*
 * Turns social operations into FBRequests and hands them to the queue that the class derives from,
 * which sends them one at a time. Operations that must not go out without their permissions pass
 * through makePermittedRequest, which logs in first and reports a refusal; the others go to
 * makeRequest and leave the login to the queue. Answers pass through the request's processor, if
 * it has one, and then its callback. What is kept for "me" is dropped when a session ends, while
 * the choice of score sync stays in QVSettings.
 */
#include "qvlibrary/services/social/QVFB.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/i18n/Formats.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/services/social/AbsentSocialPlugin.hpp"
#include "qvlibrary/services/social/DummyFacebook.hpp"
#include "qvlibrary/services/social/FBResponses.hpp"
#include "qvlibrary/services/windowsphone/WPFacebookWrapper.hpp"

namespace qv {
namespace {

constexpr const char* kDataKey = "kQVFBData";
constexpr const char* kScoreSyncKey = "enabledScoreSync";

const FBPermissions userFriendsPermissions{"public_profile", "user_friends"};
const FBPermissions photoUploadPermissions{"public_profile", "publish_actions"};
const FBPermissions publishStreamPermissions{"public_profile", "publish_actions"};
const FBPermissions publishActionsPermissions{"public_profile", "publish_actions"};

Ref<SocialPlugin> choosePlugin() {
    // The simulator is tested first, so it gets the dummy whichever device it imitates.
    if (platform().simulator) return std::make_shared<DummyFacebook>();
    if (platform().winphone) return std::make_shared<WPFacebookWrapper>();
    return AbsentSocialPlugin::unlessFound<SocialPlugin>();
}

/// Pictures are public, so they are looked up beside the queue and without a token.
void lookUpPicture(const std::string& path, FBDataCallback answer) {
    const auto onResponse = [answer = std::move(answer)](const HttpResponse& response) {
        if (response.isError || response.status != 200) return answer(std::nullopt);
        // A body that does not parse counts as null, so the callback then gets a value rather than
        // nullopt.
        answer(field(parseJson(response.text).value_or(nullptr), "data"));
    };
    require<Http>().send({.url = graphAddress() + "v2.5/" + path}, onResponse);
}

/// A record whose choice of score sync, once made, is a flag.
std::optional<Json> asSocialRecord(const Json& value) {
    const Json& chosen = field(value, kScoreSyncKey);
    // Null means that nothing has been chosen yet, which is valid; a number or text there makes
    // the constructor replace the whole record.
    if (!value.is_object() || !(chosen.is_null() || chosen.is_boolean())) return std::nullopt;
    return value;
}

/// The change waits for the next save of the settings.
void storeScoreSync(bool enabled) {
    auto& settings = require<QVSettings>();
    // The whole record is read and written back, so its other entries survive the change.
    Json data = asRecord(settings.read(kDataKey));
    data[kScoreSyncKey] = enabled;
    settings.write(kDataKey, std::move(data), /*dontSave=*/true);
}

std::string storeWord() {
    // Amazon wins if both flags are set. The word becomes the end of a localisation key, so a new
    // one needs its own translations.
    return storeFlags().amazon ? "Amazon" : storeFlags().microsoft ? "Microsoft" : "Default";
}

// The callback hears of the list as a whole, since processResponseData keeps the request going
// until the last page. The permissions stay empty unless the caller fills them in.
FBRequest listRead(std::string path, FBCallback callback) {
    return {.path = std::move(path),
            .httpMethod = HttpMethod::get,
            .processResponse = processResponseData,
            .callback = std::move(callback)};
}

// The Graph API takes a POST with method=delete as a deletion, so no other HTTP method is needed.
FBRequest deletion(std::string path, FBPermissions permissions, FBCallback callback) {
    return {.permissions = std::move(permissions),
            .path = std::move(path),
            .httpMethod = HttpMethod::post,
            .params = {{"method", "delete"}},
            .callback = std::move(callback)};
}

FBRequest postingDialog(std::string action, FBPermissions permissions, FBDialogParams params) {
    return {.type = FB_SHOW_DIALOG,
            .permissions = std::move(permissions),
            .action = std::move(action),
            .params = std::move(params.requestParams),
            .processResponse = processPostToWallResponse,
            .callback = std::move(params.callback),
            .blockInterface = params.blockInterface};
}

}  // namespace

QVFB::QVFB() : FBQueue(choosePlugin()), pictures_(lookUpPicture) {
    auto& settings = require<QVSettings>();
    // A missing or malformed record becomes an empty one, which reads as no choice made.
    if (!settings.readAs(kDataKey, asSocialRecord)) settings.write(kDataKey, Json::object());
    sessionEnded.add([this] {
        // "me" changes its meaning with the player; entries under an explicit id stay.
        permissions_.erase(kFBMe);
        pictures_.forgetMe();
    });
}

/// Unlike the queue, this sends nothing when the player refuses the request's permissions. Without
/// a word of its own for that, the request's callback gets a failure.
void QVFB::makePermittedRequest(FBRequest request, Action onRefused) {
    if (hasPermissions(request.permissions)) return makeRequest(std::move(request));
    // The request is copied into the closure because the login may answer after this call has
    // returned.
    const auto onLogin = [this, request, onRefused](const FBResponseEvent& event) {
        // A login can succeed although the player declined some of the permissions, so they are
        // checked again.
        if (!event.isError && hasPermissions(request.permissions)) return makeRequest(request);
        if (onRefused) return onRefused();
        callIfSet(request.callback, FBResponseEvent::failure());
    };
    login({.permissions = request.permissions, .callback = onLogin});
}

void QVFB::getUserInfo(FBReadParams params) {
    makeRequest({.permissions = basicPermissions,
                 .path = graphPath(params.userId),
                 .httpMethod = HttpMethod::get,
                 .params = {{"fields", "name,first_name,last_name,age_range,gender"}},
                 .processResponse = processResponse,
                 .callback = answeringResponse(std::move(params.callback))});
}

void QVFB::getUserFriends(FBFriendsParams params) {
    const char* edge = params.friendsWithoutApp ? "/invitable_friends" : "/friends";
    FBRequest request = listRead(graphPath(params.userId, edge), answeringFriends(params.callback));
    request.permissions = userFriendsPermissions;
    request.processResponseParams = std::move(params.filters);
    if (!params.fields.empty()) request.params["fields"] = joinFields(params.fields);
    // This runs after a failed login as well as a refusal, so `refused` covers both; a failure of
    // the read itself goes through answeringFriends.
    makePermittedRequest(std::move(request), [callback = params.callback] {
        callIfSet(callback, FBFriends{.refused = true});
    });
}

void QVFB::getUserFriendsWithoutApp(FBFriendsParams params) {
    params.friendsWithoutApp = true;
    getUserFriends(std::move(params));
}

void QVFB::getPlatformInfo() {
    makeRequest({.path = "platform"});
}

void QVFB::getPermissions(FBPermissionsParams<FBCallback> params) {
    // Erasing comes first, so the lookup misses and the list is read anew. If that read fails,
    // nothing is kept and the next call asks again.
    if (params.invalidateCache) permissions_.erase(params.userId);
    if (const auto kept = permissions_.find(params.userId); kept != permissions_.end()) {
        // The callback gets a copy, because it may call back with invalidateCache and erase the
        // entry.
        return callIfSet(params.callback, FBResponseEvent(kept->second));
    }
    FBRequest request = listRead(graphPath(params.userId, "/permissions"),
                                 [this, params](const FBResponseEvent& event) {
                                     // Kept before the callback runs, so a callback that asks
                                     // again is answered from here.
                                     if (!event.isError) permissions_[params.userId] = event;
                                     callIfSet(params.callback, event);
                                 });
    request.queuePush = params.queuePush;
    makeRequest(std::move(request));
}

void QVFB::getScore(FBReadParams params) {
    makeRequest(listRead(graphPath(params.userId, "/scores"), answeringData(params.callback)));
}

void QVFB::setScore(FBSetScoreParams params) {
    // While sync is off the callback is dropped as well, so a caller must not wait for it.
    if (!getEnableScoreSync()) return;
    makePermittedRequest({.permissions = publishActionsPermissions,
                          .path = graphPath(params.userId, "/scores"),
                          .httpMethod = HttpMethod::post,
                          .params = {{"score", params.score}},
                          .callback = std::move(params.callback)});
}

void QVFB::deleteScore(FBDeleteScoreParams params) {
    makePermittedRequest(deletion(graphPath(params.userId, "/scores"), publishActionsPermissions,
                                  std::move(params.callback)));
}

void QVFB::setEnableScoreSync(bool enabled, std::function<void(bool)> callback) {
    // Turning sync off needs no permission, so only turning it on can lead to a login.
    if (!enabled || hasPermissions(publishActionsPermissions)) {
        storeScoreSync(enabled);
        // The 0 ms timer puts the answer off until after this call has returned.
        timers_.startTimer(0ms, [callback, enabled] { callIfSet(callback, enabled); });
        return;
    }
    const auto onLogin = [this, callback](const FBResponseEvent&) {
        // The event is ignored: what counts is whether the session may publish now. After a
        // refusal false is stored, which is a choice too, so getEnableScoreSync stays off even if
        // the permission is granted later.
        const bool granted = hasPermissions(publishActionsPermissions);
        storeScoreSync(granted);
        callIfSet(callback, granted);
    };
    login({.permissions = publishActionsPermissions, .callback = onLogin});
}

void QVFB::completeAchievement(const std::string& achievementURL) {
    if (!hasPermissions(publishActionsPermissions)) return;
    makeRequest({.permissions = publishActionsPermissions,
                 .path = graphPath(kFBMe, "/achievements"),
                 .httpMethod = HttpMethod::post,
                 .params = {{"achievement", achievementURL}}});
}

bool QVFB::getEnableScoreSync() const {
    const auto chosen = asBool(field(require<QVSettings>().read(kDataKey), kScoreSyncKey));
    // A stored false wins over a granted permission; the permission decides only while nothing is
    // stored.
    return chosen ? *chosen : hasPermissions(publishActionsPermissions);
}

void QVFB::getReceivedRequests(FBReceivedRequestsParams params) {
    // The fields go into the path as a query, not into params: "from" and "id" for "me" give
    // "me/apprequests?fields=from,id".
    makeRequest(listRead(graphPath(params.userId, "/apprequests") + fieldsQuery(params.fields),
                         answeringData(params.callback)));
}

void QVFB::deleteRequest(FBDeleteRequestParams params) {
    const auto id = asText(field(params.request, "id"));
    // This optional holds null, unlike the nullopt that stands for a failed request.
    if (!id) return callIfSet(params.callback, std::make_optional<Json>());
    makePermittedRequest(
        deletion(graphPath(*id), basicPermissions, answeringResponse(params.callback)));
}

void QVFB::showRequestDialog(FBRequestDialogParams params) {
    Json dialog = asRecord(params.requestParams);
    if (const Json filters = field(dialog, "filters"); !filters.is_null()) {
        // emplace keeps a `filter` that the caller has set; `filters` stays in the record beside
        // it.
        dialog.emplace("filter", filters);
    }
    makeRequest({.type = FB_SHOW_DIALOG,
                 .action = "requests",
                 .params = std::move(dialog),
                 .callback = answeringResponse(std::move(params.callback))});
}

void QVFB::showInviteFriendsWithoutAppDialog(FBDialogParams params) {
    Json dialog = asRecord(params.requestParams);
    // Assigned, not emplaced, so both values override whatever the caller passed under these
    // names.
    dialog["app_id"] = facebookConfig().appId;
    dialog["filters"] = "app_non_users";
    makeRequest({.type = FB_SHOW_DIALOG,
                 .action = "requests",
                 .params = std::move(dialog),
                 .processResponse = processInviteResponse,
                 .callback = std::move(params.callback),
                 .blockInterface = params.blockInterface});
}

void QVFB::postToWall(FBWallParams params) {
    FBFeedPost& post = params.requestParams;
    ensure(post.name && post.caption && post.description,
           "ERROR : QVFB : postToWall - missing at least one of the required fields 'name', "
           "'caption' and 'description'.");
    // try_emplace leaves a value that the caller supplied. Both have to be in place before lt
    // formats the post. On Amazon the store's key is "QVFB Store Amazon", and the post gets its
    // translation.
    post.descriptionOptions.values.try_emplace("store_name", i18n().t(getStoreName()));
    post.captionOptions.values.try_emplace("device_name", i18n().t(getSupportedDevices()));

    FBRequest request = postingDialog(
        "feed", basicPermissions,
        {lt(formats::FacebookShare, post).toParams(), params.callback, params.blockInterface});
    request.analytics = params.analytics;
    request.omniataAnalytics = params.omniataAnalytics;
    makeRequest(std::move(request));
}

void QVFB::postPhotoToUserAlbum(FBPhotoParams params) {
    makeRequest({.permissions = photoUploadPermissions,
                 .path = "me/photos",
                 .httpMethod = HttpMethod::post,
                 .params = params.requestParams.toParams(),
                 .processResponse = processResponse,
                 .callback = std::move(params.callback),
                 .blockInterface = params.blockInterface,
                 .analytics = params.analytics});
}

void QVFB::showDialog(FBDialogParams params) {
    // Unlike postToWall, this sends the caller's parameters as they are, with no placeholders
    // filled in and no check for required fields.
    makeRequest(postingDialog("feed", publishStreamPermissions, std::move(params)));
}

void QVFB::showMessageDialog(FBMessageParams params) {
    FBRequest request =
        postingDialog("send", publishStreamPermissions,
                      {params.requestParams, params.callback, params.blockInterface});
    request.analytics = params.analytics;
    makeRequest(std::move(request));
}

void QVFB::openQuivoFBPage() {
    analytics().sendEventHit("QV-Social", "Facebook Like");
    analytics().logEvent("qv_opened_facebook_page");

    const QVDevices& device = platform();
    if (!device.android && !device.ios && !device.winphone) return;
    const auto& settings = require<AppSettings>();
    const std::string page = settings.text("ids.socialPage");
    auto& controls = require<DeviceControls>();
    // On Windows Phone the first operand settles it and the application's scheme is never tried;
    // elsewhere the browser address is used only when openUrl returns false for that scheme.
    if (device.winphone ||
        !controls.openUrl((device.ios ? "fb://profile/" : "fb://page/") + page)) {
        controls.openUrl(settings.text("hosts.socialWeb") + "/" +
                         settings.text("ids.socialPageName"));
    }
}

std::string QVFB::getStoreName() {
    return "QVFB Store " + storeWord();
}

std::string QVFB::getSupportedDevices() {
    return "QVFB Device " + storeWord();
}

}  // namespace qv
