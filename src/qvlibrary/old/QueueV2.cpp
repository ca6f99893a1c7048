#include "qvlibrary/old/QueueV2.hpp"

#include <algorithm>
#include <ranges>

#include "engine/base/Console.hpp"
#include "engine/base/Faults.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/StackTrace.hpp"
#include "qvlibrary/services/social/AbsentSocialPlugin.hpp"
#include "qvlibrary/services/social/FBEventNames.hpp"
#include "qvlibrary/services/social/FBResponses.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"

namespace qv::old {
namespace {

constexpr Millis kDefaultTimeout = 300s;
constexpr const char* kTimeoutTimer = "timeoutTimer";

const FBPermissions kV2Permissions{"basic_info", "user_likes", "friends_likes", "publish_stream",
                                   "publish_actions"};

bool processPageV2(FBResponseEvent& event, FBRequest& request) {
    return processPage(event, request, {.suffix = "&"});
}

/// A callback that fails is reported, and the queue goes on.
void answer(const FBCallback& callback, const FBResponseEvent& event) {
    try {
        callIfSet(callback, event);
    } catch (...) {
        printLine("Failed on request callback\t{}", currentExceptionText());
        QVSafeCall::reportCaught();
    }
}

}  // namespace

QueueV2::QueueV2() : library_(AbsentSocialPlugin::unlessFound<OldSocialPlugin>()) {}

void QueueV2::login(std::optional<FBPermissions> permissions, FBCallback callback) {
    makeRequest({.type = FB_LOGIN,
                 .permissions = permissions.value_or(kV2Permissions),
                 .callback = std::move(callback)});
}

void QueueV2::logout(FBCallback callback) {
    makeRequest({.type = FB_LOGOUT, .callback = std::move(callback)});
}

FBRequest QueueV2::listRead(std::string path, FBCallback callback) {
    return {.path = std::move(path),
            .httpMethod = HttpMethod::get,
            .processResponse = processPageV2,
            .callback = std::move(callback)};
}

void QueueV2::getPermissions(FBPermissionsParams<FBDataCallback> params) {
    if (params.invalidateCache) permissions_.erase(params.userId);
    if (const auto kept = permissions_.find(params.userId); kept != permissions_.end()) {
        return callIfSet(params.callback, std::make_optional(kept->second));
    }
    const auto keep = [this, params](const std::optional<Json>& list) {
        if (list) permissions_[params.userId] = *list;
        callIfSet(params.callback, list);
    };
    FBRequest request = listRead(graphPath(params.userId, "/permissions"), answeringData(keep));
    request.queuePush = params.queuePush;
    makeRequest(std::move(request));
}

bool QueueV2::hasPermissions(const FBPermissions& needed) const {
    return std::ranges::all_of(needed, [this](const std::string& permission) {
        const Json& value = field(granted_, permission);
        return !value.is_null() && value != false;
    });
}

void QueueV2::makeRequest(FBRequest request) {
    if (current_) {
        queue_.insert(request.queuePush ? queue_.begin() : queue_.end(), std::move(request));
    } else if (loggedIn_ && (request.type == FB_LOGIN || hasPermissions(request.permissions))) {
        begin(std::move(request));
    } else {
        loginFor(std::move(request));
    }
}

/// A first login asks for the least, whatever waits for it: even a login or a logout.
void QueueV2::loginFor(FBRequest waiting) {
    waiting.queuePush = true;
    const auto resume = [this, waiting](const FBResponseEvent& event) {
        if (!event.isError && event.phase == FBResponseEvent::Phase::login) {
            return makeRequest(waiting);
        }
        answer(waiting.callback, FBResponseEvent::failure());
    };
    begin({.type = FB_LOGIN,
           .permissions = loggedIn_ ? waiting.permissions : FBPermissions{"basic_info"},
           .callback = resume});
}

void QueueV2::begin(FBRequest request) {
    current_ = request;
    timers_.startTimer(kTimeoutTimer, facebookConfig().timeoutTime.value_or(kDefaultTimeout),
                       [this] { finishCurrentRequest(FBResponseEvent::failure()); });
    if (request.type != FB_LOGIN) return sendRequest(*library_, request);
    library_->login(facebookConfig().appId,
                    lifetime_.guard([this](const FBResponseEvent& event) { listener(event); }),
                    request.permissions);
}

void QueueV2::listener(FBResponseEvent event) {
    const bool isSession = event.type == FBResponseEvent::Type::session;
    if (isSession) followSession(event);
    if (!current_) return;

    if (isSession) {
        // It finishes whichever request is current, but answers no graph request and no dialog.
        if (current_->type != FB_LOGIN && current_->type != FB_LOGOUT) event.isError = true;
    } else if (event.isError) {
        QVAnalytics::sendErrorHit("FB-Error: " + responseText(event), stackTraceAt());
    } else if (current_->processResponse && !current_->processResponse(event, *current_)) {
        return makeRequest(*std::exchange(current_, std::nullopt));
    }
    finishCurrentRequest(event);
}

void QueueV2::followSession(const FBResponseEvent& event) {
    if (event.endsSession()) {
        loggedIn_ = false;
        token_.reset();
        granted_ = nullptr;
        permissions_.erase(kFBMe);
        sessionEnded.emit();
        const auto waiting = std::exchange(queue_, {});
        for (const FBRequest& request : std::views::reverse(waiting)) {
            answer(request.callback, FBResponseEvent::failure());
        }
    } else if (event.phase == FBResponseEvent::Phase::login) {
        loggedIn_ = true;
        token_ = event.token;
        if (current_ && current_->type == FB_LOGIN) refreshPermissions(event);
    }
    FBLoginFlag::follow(event);
}

/// The login's callback waits for the permissions, which are read next.
void QueueV2::refreshPermissions(const FBResponseEvent& login) {
    const auto onList = [this, login, callback = std::exchange(current_->callback, {})](
                            const std::optional<Json>& list) {
        granted_ = list && !list->empty() ? list->front() : Json();
        FBResponseEvent event = list ? login : FBResponseEvent::failure();
        event.response = list.value_or(nullptr);
        callIfSet(callback, event);
    };
    getPermissions({.invalidateCache = true, .queuePush = true, .callback = onList});
}

/// The next request starts before the finished one's callback runs.
void QueueV2::finishCurrentRequest(const FBResponseEvent& event) {
    timers_.stopTimer(kTimeoutTimer);
    const FBCallback callback = std::exchange(current_, std::nullopt)->callback;
    if (!queue_.empty()) {
        FBRequest next = std::move(queue_.front());
        queue_.pop_front();
        makeRequest(std::move(next));
    }
    answer(callback, event);
}

}  // namespace qv::old
