#include "qvlibrary/services/social/QVFBService.hpp"

#include <algorithm>
#include <ranges>

#include "engine/base/Console.hpp"
#include "engine/storage/DirectoryNames.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"
#include "qvlibrary/services/social/QVFB.hpp"

namespace qv {
namespace {

constexpr const char* kUserInfo = "userInfo";
constexpr const char* kInboundRequests = "inboundRequests";
constexpr const char* kPictures = "pictures";
constexpr const char* kFriendsList = "friendsList";

bool isMarkedAsError(const Json& record) {
    return field(record, "isError") == true;
}

/// What makes two app requests the same one; nothing when the request does not say.
std::optional<Json> identityOf(const Json& request) {
    const Json& sender = field(field(request, "from"), "id");
    const auto data = parseJson(asText(field(request, "data")).value_or(""));
    if (sender.is_null() || !data) return std::nullopt;
    return std::make_optional(Json::array({sender, *data}));
}

bool isText(const Json& value) {
    return value.is_string();
}

bool isPicture(const Json& picture) {
    return isText(field(picture, "filename")) && isText(field(picture, "directory")) &&
           field(picture, "width").is_number() && field(picture, "height").is_number();
}

/// What each key of the saved table holds; a failed read leaves the profile or the friends false.
bool isSaved(const std::string& key, const Json& value) {
    if (key == kUserInfo) return value.is_object() || value == false;
    if (key == kInboundRequests) {
        return value.is_array() && std::ranges::all_of(value, &Json::is_object);
    }
    if (key == kPictures) return value.is_object() && std::ranges::all_of(value, isPicture);
    if (key == kFriendsList) return value.is_array() || value == false;
    return true;
}

}  // namespace

QVFBService::QVFBService(QVFBServiceConfig config)
    : data_({.filename = std::move(config.filename),
             .dataNotifications =
                 {{kUserInfo, {}}, {kInboundRequests, {}}, {kPictures, {}}, {kFriendsList, {}}},
             .notificationsPrefix = std::move(config.notificationsPrefix),
             .staticFields = true,
             .readable = isSaved}) {}

void QVFBService::start() {
    queueSignals_ = {};
    queueSignals_ += sharedBus().listen(kQVFBRequestBegan / FB_LOGOUT, [this] {
        data_.clearLocalDataAndSave();
        postLoggedIn(false);
    });
    queueSignals_ +=
        sharedBus().listen(kQVFBRequestFinished / FB_LOGIN,
                           [this](const FBRequest& login, const FBResponseEvent& event) {
                               onLoginFinished(login, event);
                           });
    data_.restoreLocalData();
    if (QVFB::didLogin() && !facebookConfig().dontReconnectOnStart) connect();
}

void QVFBService::stop() {
    queueSignals_ = {};
    lifetime_.renew();  // A late answer would save the emptied store over the table.
    data_.hibernateData();
}

void QVFBService::connect() {
    facebook().login();
}

void QVFBService::disconnect() {
    facebook().logout();
}

void QVFBService::onLoginFinished(const FBRequest& login, const FBResponseEvent& event) {
    if (!login.additionalPermissions) {
        if (event.isError) {
            disconnect();
        } else {
            fetchUserInfo(/*disconnectOnFailure=*/true);
        }
    }
    postLoggedIn(!event.isError);
}

void QVFBService::postLoggedIn(bool loggedIn) const {
    data_.notifyWithPrefix({"loggedIn"}, loggedIn, "loggedIn");
}

void QVFBService::broadcastCurrentState() {
    if (const Json& stored = data_.getLocalData(kPictures); !stored.is_null()) {
        Json kept = Json::object();
        for (const auto& [userId, picture] : asRecord(stored).items()) {
            const auto name = asText(field(picture, "filename"));
            if (name && require<Files>().exists(*name, Directory::temporary))
                kept[userId] = picture;
        }
        data_.writeLocalDataAndSave(kPictures, std::move(kept));
    }
    data_.notifyAllCurrentData();
}

void QVFBService::fetchUserInfo(bool disconnectOnFailure) {
    const auto store = [this, disconnectOnFailure](const std::optional<Json>& answer) {
        const Json profile = answer.value_or(false);
        if (!profile.empty() && !isMarkedAsError(profile)) {
            data_.writeLocalDataAndSave(kUserInfo, profile);
        }
        if (disconnectOnFailure && (profile == false || profile.is_null())) disconnect();
    };
    facebook().getUserInfo({.callback = lifetime_.guard(store)});
}

void QVFBService::fetchInboundRequests(bool filterDuplicatedRequests) {
    const auto store = [this, filterDuplicatedRequests](const std::optional<Json>& requests) {
        if (!requests) return;
        storeRequests(filterDuplicatedRequests ? withoutDuplicates(*requests) : *requests);
    };
    facebook().getReceivedRequests({.callback = lifetime_.guard(store)});
}

/// The duplicates are deleted, the newest first.
Json QVFBService::withoutDuplicates(const Json& requests) {
    Json kept = Json::array();
    std::vector<Json> seen;
    std::vector<Json> duplicates;
    for (const Json& request : requests) {
        const auto identity = identityOf(request);
        if (identity && std::ranges::count(seen, *identity) > 0) {
            duplicates.push_back(request);
            continue;
        }
        if (identity) seen.push_back(*identity);
        kept.push_back(request);
    }
    for (const Json& request : std::views::reverse(duplicates)) {
        deleteRequest(request, [request](const std::optional<Json>& answer) {
            if (answer) return;
            printText("Delete request ERROR");
            printTable(request);
        });
    }
    return kept;
}

/// A request that carries no data is of no use, and is deleted. An empty answer keeps the stored
/// requests, but one whose requests are all of no use leaves none.
void QVFBService::storeRequests(const Json& requests) {
    const Json& answered = asList(requests);
    if (answered.empty()) return;
    Json usable = Json::array();
    for (const Json& request : answered) {
        if (field(request, "data").is_null()) {
            deleteRequest(request);
        } else {
            usable.push_back(request);
        }
    }
    data_.writeLocalDataAndSave(kInboundRequests, std::move(usable));
}

std::optional<std::string> QVFBService::playerId() const {
    return asText(field(data_.getLocalData(kUserInfo), "id"));
}

void QVFBService::fetchPicture(const FBFetchPictureParams& params) {
    const auto userId = params.userId ? params.userId : playerId();
    if (userId && !params.ignoreSessionCache && currentSessionPictures_.contains(*userId) &&
        !field(data_.getLocalData(kPictures), *userId).is_null()) {
        timers_.startTimer(0ms, [this] { data_.sendDataNotification(kPictures); });
        return;
    }

    const auto store = [this, userId, params](const std::optional<FBPictureFile>& file) {
        if (!file) return;
        const std::string id = userId.value_or(playerId().value_or(""));
        Json pictures = asRecord(data_.getLocalData(kPictures));
        pictures[id] = {{"filename", file->filename},
                        {"directory", nameOf(file->baseDirectory)},
                        {"width", params.width},
                        {"height", params.height}};
        currentSessionPictures_.insert(id);
        data_.writeLocalDataAndSave(kPictures, std::move(pictures));
    };
    facebook().getPicture({.userId = userId.value_or(kFBMe),
                           .requestParams = {.width = params.width, .height = params.height},
                           .callback = lifetime_.guard(store)});
}

void QVFBService::fetchUserFriendsList(FBFields fields) {
    const auto store = [this](const FBFriends& friends) {
        if (friends.refused) return;
        if (friends.list) {
            analytics().logEvent("qv_fb_friends", {{"qv_number_of_friends", friends.list->size()}});
        }
        data_.writeLocalDataAndSave(kFriendsList, friends.list.value_or(false));
    };
    facebook().getUserFriendsWithApp(
        {.fields = std::move(fields), .callback = lifetime_.guard(store)});
}

void QVFBService::sendRequest(Json request, FBDataCallback callback) {
    facebook().showRequestDialog({std::move(request), std::move(callback)});
}

void QVFBService::deleteRequest(const Json& request, FBDataCallback callback,
                                bool doNotDeleteLocal) {
    if (asRecord(request).empty() || isMarkedAsError(request)) return;
    const Json id = field(request, "id");
    facebook().deleteRequest({request, std::move(callback)});
    if (doNotDeleteLocal) return;

    Json stored = asList(data_.getLocalData(kInboundRequests));
    const auto found = std::find_if(stored.begin(), stored.end(),
                                    [&](const Json& kept) { return field(kept, "id") == id; });
    if (found != stored.end()) stored.erase(found);
    data_.writeLocalDataAndSave(kInboundRequests, std::move(stored));
}

void QVFBService::deleteAllInboundRequests() {
    const Json stored = asList(data_.getLocalData(kInboundRequests));
    if (stored.empty()) return;
    for (const Json& request : stored) {
        deleteRequest(request, {}, /*doNotDeleteLocal=*/true);
    }
    data_.writeLocalDataAndSave(kInboundRequests, Json::array());
}

}  // namespace qv
