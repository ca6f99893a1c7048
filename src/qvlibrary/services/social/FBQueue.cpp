/*
 * Sends social requests to the plug-in one at a time. `enqueue` starts a request or queues it
 * behind `current_`; `processRequest` puts a login before it if the session or a permission is
 * missing; `begin` sends it and starts the timeout. The plug-in's answer comes back through
 * `fbListener`, which matches it to the current request, and `finishCurrentRequest` calls back,
 * notifies and starts the next one. A request counts as running exactly while `current_` is set,
 * so the order in which that is set and cleared decides what new requests do.
 */
#include "qvlibrary/services/social/FBQueue.hpp"

#include <algorithm>

#include "engine/base/Console.hpp"
#include "engine/base/Faults.hpp"
#include "engine/native/BusyIndicator.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/services/social/FBEventNames.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"

namespace qv {
namespace {

using Type = FBResponseEvent::Type;
using Phase = FBResponseEvent::Phase;

constexpr Millis kDefaultTimeout = 30s;
constexpr const char* kTimeoutTimer = "timeoutTimer";

// Login and logout are both answered by a session event.
Type typeAnswering(RequestTypes type) {
    if (type == FB_REQUEST) return Type::request;
    return type == FB_SHOW_DIALOG ? Type::dialog : Type::session;
}

/// A callback that fails is reported, and the queue goes on.
void answer(const FBRequest& request, const FBResponseEvent& event) {
    try {
        callIfSet(request.callback, event);
    } catch (...) {
        if (configQV().debug) {
            printLine("Failed on request callback: {}", currentExceptionText());
            printLine("Requested started at: {}", request.origin);
        }
        QVSafeCall::reportCaught();
    }
}

void failAll(const std::deque<Ref<FBRequest>>& requests) {
    for (const auto& request : requests) {
        answer(*request, FBResponseEvent::failure());
    }
}

}  // namespace

FBQueue::FBQueue(Ref<SocialPlugin> plugin) : plugin_(std::move(plugin)) {
    plugin_->setFBConnectListener(
        lifetime_.guard([this](const FBResponseEvent& event) { fbListener(event); }));
}

void FBQueue::login(FBLoginParams params) {
    makeRequest({.type = FB_LOGIN,
                 .permissions = params.permissions.value_or(basicPermissions),
                 .callback = std::move(params.callback),
                 .blockInterface = params.blockInterface,
                 .additionalPermissions = params.additionalPermissions});
}

// Goes to the front of the queue, so it waits for the current request but not for those queued
// earlier.
void FBQueue::logout(FBCallback callback) {
    makeRequest({.type = FB_LOGOUT, .callback = std::move(callback), .queuePush = true});
}

// Without a token the answer is no, even if nothing is needed; with one, an empty list is
// satisfied.
bool FBQueue::hasPermissions(const FBPermissions& needed) const {
    const auto token = getAccessToken();
    return token && std::ranges::all_of(needed, [&](const std::string& permission) {
               return std::ranges::count(token->grantedPermissions, permission) > 0;
           });
}

void FBQueue::makeRequest(FBRequest request, std::source_location place) {
    // The place is recorded in debug builds for the messages about failed requests and callbacks.
    if (configQV().debug) request.origin = stackTraceAt(place);
    enqueue(std::make_shared<FBRequest>(std::move(request)));
}

void FBQueue::enqueue(Request request) {
    if (!current_) {
        processRequest(std::move(request));
    } else if (request->queuePush) {
        // Of two requests pushed to the front, the later one runs first.
        queue_.push_front(std::move(request));
    } else {
        queue_.push_back(std::move(request));
    }
}

void FBQueue::processRequest(Request request) {
    // Logins and logouts skip these checks; otherwise a login would wait for a login.
    if (typeAnswering(request->type) != Type::session) {
        if (!isLoggedIn()) return loginFor(request, basicPermissions, false);
        // The flag limits this to one attempt. If the player logs in but grants less than was
        // asked, the request comes back here with the flag set and is sent all the same.
        if (!request->requestedPermissions && !hasPermissions(request->permissions)) {
            request->requestedPermissions = true;
            return loginFor(request, request->permissions, true);
        }
    }
    begin(std::move(request));
}

/// The waiting request is held by the login's callback, not by the queue.
void FBQueue::loginFor(const Request& waiting, const FBPermissions& permissions, bool additional) {
    const auto resume = [this, waiting](const FBResponseEvent& event) {
        if (event.isError || event.phase != Phase::login || !isLoggedIn()) {
            return answer(*waiting, FBResponseEvent::failure());
        }
        // The login is still current while its callback runs, so the request is queued; at the
        // front it runs right after the login, ahead of those that were already waiting.
        waiting->queuePush = true;
        enqueue(waiting);
    };
    login({.permissions = permissions, .callback = resume, .additionalPermissions = additional});
}

void FBQueue::begin(Request request) {
    // Has to come before the notification and the call of the plug-in: an answer given at once
    // finds its request, and requests made by listeners are queued instead of started.
    current_ = request;
    if (request->blockInterface) showIndicator(true);
    // A dialog has no timeout, as the player may take as long as they like over it.
    if (request->type != FB_SHOW_DIALOG) {
        timers_.startTimer(kTimeoutTimer, facebookConfig().timeoutTime.value_or(kDefaultTimeout),
                           [this] {
                               showIndicator(false);
                               finishCurrentRequest(FBResponseEvent::failure());
                           });
    }
    // The queue is emptied before the callbacks run, so what they ask for lands in the new queue
    // and waits until after the logout.
    if (request->type == FB_LOGOUT) failAll(std::exchange(queue_, {}));

    sharedBus().notify(kQVFBRequestBegan / request->type, *request);
    if (request->type == FB_LOGIN) {
        plugin_->login(request->permissions);
    } else {
        sendRequest(*plugin_, *request);
    }
}

void FBQueue::fbListener(FBResponseEvent event) {
    showIndicator(false);
    if (!current_) return;
    // An answer of another kind leaves the request running, with its timeout still counting. In
    // debug mode it fails an assertion.
    if (const Type expected = typeAnswering(current_->type); event.type != expected) {
        ensure(!configQV().debug, "Unexpected response type. Expecting {}, got {}",
               nameOf(expected), nameOf(event.type));
        return;
    }

    if (event.type == Type::session) {
        if (event.endsSession()) {
            // When the session ends by anything but a logout, the callback of the current request
            // gets an error.
            if (event.phase != Phase::logout) event.isError = true;
            sessionEnded.emit();
            // The queued requests fail from the back: A, B, C are answered as C, B, A. After a
            // logout these are the ones made since `begin` emptied the queue.
            std::ranges::reverse(queue_);
            failAll(std::exchange(queue_, {}));
        }
        FBLoginFlag::follow(event);
    } else if (event.isError) {
        if (configQV().debug) {
            printLine("Request failed: {}. {}: ", responseText(event), current_->origin);
        }
    } else if (current_->processResponse && !current_->processResponse(event, *current_)) {
        timers_.stopTimer(kTimeoutTimer);
        return processRequest(std::exchange(current_, nullptr));
    }
    finishCurrentRequest(event);
}

/// The request stays current throughout, so that whatever its listeners ask for is queued.
void FBQueue::finishCurrentRequest(const FBResponseEvent& event) {
    const Request request = current_;
    timers_.stopTimer(kTimeoutTimer);
    answer(*request, event);
    // Analytics count successes, whereas the notification below also goes out for failures and
    // timeouts.
    if (!event.isError) {
        if (request->analytics) analytics().sendSocialHit("Facebook", *request->analytics);
        if (request->omniataAnalytics) analytics().logEvent(*request->omniataAnalytics);
    }
    sharedBus().notify(kQVFBRequestFinished / request->type, *request, event);

    // Cleared before the next request is processed, because a login put before that one would
    // otherwise be queued with nothing running to start it.
    current_ = nullptr;
    if (queue_.empty()) return;
    Request next = std::move(queue_.front());
    queue_.pop_front();
    processRequest(std::move(next));
}

void FBQueue::showIndicator(bool shown) {
    // The indicator is told about changes alone, so the many calls with false do not touch it
    // unless this queue has shown it.
    if (std::exchange(indicatorShown_, shown) != shown) {
        require<BusyIndicator>().setActivityIndicator(shown);
    }
}

}  // namespace qv
