/*
 * Keeps one Twitter session and posts through it. A login first checks the saved token with the
 * network and, if that fails, starts the login in which the player takes part. A tweet passes from
 * login through a confirming alert to `publish`. Both REST calls go through `send`, which signs
 * them with the configured keys and the given token, handles the busy indicator and reports failed
 * requests.
 */
#include "qvlibrary/old/QVTwitterV1.hpp"

#include "engine/native/Alerts.hpp"
#include "engine/native/BusyIndicator.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/StackTrace.hpp"
#include "qvlibrary/old/SavedTweetToken.hpp"

namespace qv::old {
namespace {

using Answer = QVTwitterV1::Answer;

// These errors are shown to the player with the text given here; the others go to analytics.
const std::map<int, std::string> kExpectedErrors{
    {64, "Your Twitter account is suspended and is not permitted to access this feature."},
    {88, "Rate limit exceeded. Try again later."},
    {130, "Twitter is over capacity. Try again later."},
    {187, "You've already recently shared this message."},
};

const QVTwitterConfig& configuration() {
    const auto* config = findModule<QVTwitterConfig>();
    ensure(config && !config->key.empty() && !config->secret.empty(),
           "ERRROR - Invalid QVTwitterConfig.");
    return *config;
}

void report(const std::string& text) {
    QVAnalytics::sendErrorHit(text, stackTraceAt());
}

const Json& errorsOf(const TwitterV1::Reply& reply) {
    return asList(field(reply.reply, "errors"));
}

// A reply can be accepted and still carry errors, so both are checked.
bool succeeded(const TwitterV1::Reply& reply) {
    return reply.accepted && errorsOf(reply).empty();
}

// The first known error ends the search. If the list holds an unlisted code and then 187, the
// first is reported, the second is shown in an alert, and the answer is marked as expected. An
// error without a code counts as 0, which is not in the table and is therefore reported.
Answer outcomeOfTweet(const TwitterV1::Reply& reply) {
    for (const Json& error : errorsOf(reply)) {
        const int code = asInt(field(error, "code")).value_or(0);
        if (const auto known = kExpectedErrors.find(code); known != kExpectedErrors.end()) {
            require<Alerts>().show({.title = "Twitter",
                                    .message = "Failed to post message: " + known->second,
                                    .buttons = {"Ok"}});
            return {.isError = true, .message = known->second, .expected = true};
        }
        report(fmt::format("Twitter-Error: {} -- {}", code,
                           asText(field(error, "message")).value_or("nil")));
    }
    // Reached when no error was a known one; a failure then has no message.
    return {.isError = !succeeded(reply)};
}

}  // namespace

// The token is a parameter because `restoreSavedAccessToken` has to try one that is not yet in
// `accessToken_`.
void QVTwitterV1::send(const oauth::Credentials& token, TwitterV1::RestCall call, bool blocks) {
    call.consumer = {configuration().key, configuration().secret};
    call.accessToken = token;
    // The guard covers the caller's callback alone. The outer function does not use `this`, so it
    // takes the indicator down even when this object is gone by the time of the reply.
    call.callback = [blocks, callback = lifetime_.guard(std::move(call.callback))](
                        const TwitterV1::Reply& reply) mutable {
        if (blocks) require<BusyIndicator>().setActivityIndicator(false);
        if (reply.failed) report("QVTwitter - send_request failed: " + reply.rawText);
        callback(reply);
    };
    // Set before the call goes out, so that a reply cannot clear the indicator before it is shown.
    if (blocks) require<BusyIndicator>().setActivityIndicator(true);
    TwitterV1::send_request(call);
}

void QVTwitterV1::restoreSavedAccessToken(Callback callback, bool backgroundRequest) {
    const auto saved = SavedTweetToken::read();
    if (!saved) {
        // Posted to the frame loop, so the callback does not run inside this call.
        return require<Frames>().post([callback] { callIfSet(callback, Answer{.isError = true}); });
    }
    const auto onReply = [this, saved, callback](const TwitterV1::Reply& reply) {
        // The session takes the saved token once the network has accepted it. After a failure the
        // session and the saved token both stay as they were.
        if (succeeded(reply)) {
            accessToken_ = saved;
            screenName_ = asText(field(reply.reply, "screen_name"));
        }
        callIfSet(callback, Answer{.isError = !succeeded(reply)});
    };
    send(*saved,
         {.path = "account/verify_credentials.json",
          .values = {{"skip_status", "true"}},
          .callback = onReply},
         !backgroundRequest);
}

void QVTwitterV1::requestAccessToken(Callback callback) {
    const auto onError = [callback](const std::string& message) {
        report("QVTwitter - requestAccessToken onError: " + message);
        callIfSet(callback, Answer{.isError = true, .message = message});
    };
    const auto onCancel = [callback] {
        callIfSet(callback, Answer{.isError = true, .message = "User cancelled login."});
    };
    // Of the three handlers this one alone touches the object, so it alone is guarded below.
    const auto onSuccess = [this, callback](const TwitterV1::ReplyTable& reply) {
        accessToken_ = {reply.at("oauth_token"), reply.at("oauth_token_secret")};
        // A name left from an earlier login must not remain when the reply brings none.
        screenName_.reset();
        if (reply.contains("screen_name")) screenName_ = reply.at("screen_name");
        SavedTweetToken::write(*accessToken_);
        callIfSet(callback, Answer{});
    };
    TwitterV1::login(configuration(), {onError, onCancel, lifetime_.guard(onSuccess)});
}

void QVTwitterV1::login(Callback callback, bool skipRestore) {
    if (skipRestore) return requestAccessToken(std::move(callback));
    restoreSavedAccessToken(lifetime_.guard([this, callback](const Answer& restored) {
        // Any failed restore leads here, whether there was no token, the network refused it or the
        // request failed.
        if (restored.isError) return requestAccessToken(callback);
        callIfSet(callback, restored);
    }));
}

// This ends the session on the device alone: nothing is sent to the network, and the callback is
// answered at once.
void QVTwitterV1::logout(Callback callback) {
    accessToken_.reset();
    screenName_.reset();
    SavedTweetToken::erase();
    callIfSet(callback, Answer{});
}

void QVTwitterV1::tweet(const std::string& message, Callback callback) {
    if (!isLoggedIn()) {
        // After a successful login `tweet` runs again from the start, now finds a session, and
        // goes on to the alert with the new screen name.
        return login([this, message, callback](const Answer& answer) {
            if (answer.isError) return callIfSet(callback, answer);
            tweet(message, callback);
        });
    }
    const auto onAnswer = [this, message, callback](AlertAnswer choice) {
        // Buttons count from 1, so 2 is "Tweet!". Any other click is a refusal.
        if (choice.button == 2) return publish(message, callback);
        if (!choice.clicked()) return;
        callIfSet(callback, Answer{.isError = true, .message = "User refused Tweet."});
    };
    require<Alerts>().show(
        {.title = "Twitter",
         .message = fmt::format("The following message will be posted to {}'s timeline:\n{}",
                                screenName_.value_or("nil"), message),
         .buttons = {"Cancel", "Tweet!"},
         .onAnswer = lifetime_.guard(onAnswer)});
}

void QVTwitterV1::publish(const std::string& message, Callback callback) {
    // The player may have been logged out while the alert was open.
    if (!accessToken_) return callIfSet(callback, Answer{.isError = true});
    // Sent ahead of the request, so the hit counts attempts, including those that fail.
    analytics().sendSocialHit("Twitter", "QV-Send Tweet");
    const auto onReply = [callback](const TwitterV1::Reply& reply) {
        callIfSet(callback, outcomeOfTweet(reply));
    };
    send(*accessToken_,
         {.path = "statuses/update.json",
          .method = HttpMethod::post,
          .values = {{"status", message}},
          .callback = onReply},
         /*blocks=*/true);
}

}  // namespace qv::old
