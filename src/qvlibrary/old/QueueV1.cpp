/*
 * Sends requests to the social library one at a time. `makeRequest` starts a request or queues it,
 * `listener` matches the library's event to `current_`, and `finishCurrentRequest` answers it and
 * starts the next. A request made while logged out waits in the queue behind a login that is
 * started for it.
 */
#include "qvlibrary/old/QueueV1.hpp"

#include "engine/base/Console.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/net/Masking.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"
#include "qvlibrary/services/social/AbsentSocialPlugin.hpp"
#include "qvlibrary/services/social/FBEventNames.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"

namespace qv::old {
namespace {

using Type = FBResponseEvent::Type;

const FBPermissions kV1Permissions{"basic_info", "publish_stream", "user_likes", "friends_likes",
                                   "publish_actions"};

/// The links to further pages carry the user's token.
void dump(std::string_view heading, const Json& value) {
    printText(heading);
    // The token is masked in the text, which is then parsed again for printing; text that does not
    // parse is printed as null.
    printTable(parseJson(maskField(toJsonText(value), "access_token")).value_or(nullptr));
}

void answerSafely(const FBRequest& request, const FBResponseEvent& event) {
    if (request.callback) QVSafeCall::safeCall(request.callback, event);
}

}  // namespace

QueueV1::QueueV1() : library_(AbsentSocialPlugin::unlessFound<OldSocialPlugin>()) {}

void QueueV1::login(FBCallback callback, std::optional<FBPermissions> permissions) {
    makeRequest({.type = FB_LOGIN,
                 .permissions = permissions.value_or(kV1Permissions),
                 .callback = std::move(callback)});
}

void QueueV1::logout(FBCallback callback) {
    makeRequest({.type = FB_LOGOUT, .callback = std::move(callback)});
}

void QueueV1::makeRequest(FBRequest request) {
    // A post made while logged out is queued, and `login` comes back here with a login request,
    // which passes this test and becomes current. Once that is finished, the post is taken from
    // the queue.
    if (current_ || (!loggedIn_ && request.type != FB_LOGIN)) {
        queue_.push_back(std::move(request));
        if (!current_) login();
        return;
    }

    // Set before anything is sent, because `listener` ignores answers while there is no current
    // request.
    current_ = request;
    dump("MAKING REQUEST OLD", {{"type", request.type},
                                {"permission", request.permissions},
                                {"path", request.path},
                                {"action", request.action},
                                {"params", request.params}});
    if (request.type != FB_LOGIN) return sendRequest(*library_, request);
    library_->login(facebookConfig().appId,
                    lifetime_.guard([this](const FBResponseEvent& event) { listener(event); }),
                    request.permissions);
}

void QueueV1::listener(FBResponseEvent event) {
    dump("FB LISTENER", toRecord(event));
    // The session is followed even when no request is current, as it can change unasked.
    if (event.type == Type::session && !event.isError) followSession(event);
    if (!current_) return;

    if (event.isError) {
        require<Alerts>().show(
            {.title = "FB-Error", .message = responseText(event), .buttons = {"OK"}});
        // An error fails the waiting requests too. The queue is emptied first, so requests made by
        // these callbacks enter a fresh queue and are not failed with the rest.
        for (const FBRequest& request : std::exchange(queue_, {})) {
            answerSafely(request, event);
        }
    } else if (event.type == Type::session) {
        // It finishes whichever request is current, but answers no graph request.
        event.isError = current_->type == FB_REQUEST;
    } else if (event.type != Type::request || !current_->processResponse) {
        event.response = Json::object();
    } else if (!current_->processResponse(event, *current_)) {
        // The request is not finished and is sent again, as `processResponse` has left it.
        // `current_` must be empty by then, or the request would go behind the waiting ones.
        return makeRequest(*std::exchange(current_, std::nullopt));
    }
    finishCurrentRequest(event);
}

void QueueV1::followSession(const FBResponseEvent& event) {
    // Requests still waiting are dropped without an answer.
    if (event.endsSession()) {
        loggedIn_ = false;
        queue_.clear();
        sessionEnded.emit();
    } else if (event.phase == FBResponseEvent::Phase::login) {
        loggedIn_ = true;
    }
    FBLoginFlag::follow(event);
}

void QueueV1::finishCurrentRequest(const FBResponseEvent& event) {
    dump("FINISH currentRequest", event.response);
    // `current_` is still set while the callback runs, so a request made there joins the end of
    // the queue instead of overtaking the waiting ones.
    answerSafely(*current_, event);
    current_.reset();
    if (queue_.empty()) return;
    FBRequest next = std::move(queue_.front());
    queue_.pop_front();
    makeRequest(std::move(next));
}

}  // namespace qv::old
