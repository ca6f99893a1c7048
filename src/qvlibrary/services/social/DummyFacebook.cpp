/*
 * Plays the part of the social plug-in with fake users and canned replies. A login takes the
 * session in memory, then the user kept in the settings, and asks in an alert when there is
 * neither. Replies go through `answer`, which delivers them to the listener from a timer, so a
 * caller gets its result after its own call has returned, as with a real network. The chosen user,
 * `user_`, decides the token, the reply to "me" and who is left out of the friends.
 */
#include "qvlibrary/services/social/DummyFacebook.hpp"

#include <array>

#include "engine/base/Console.hpp"
#include "engine/base/Random.hpp"
#include "engine/native/Alerts.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

using Type = FBResponseEvent::Type;
using Phase = FBResponseEvent::Phase;

constexpr const char* kUserKey = "kDummyQVFBCurrentUser";
// One score per user, in order, and their number is the number of users. The login alert names its
// users one by one, so another score needs another button there too.
constexpr std::array kScores{2, 2, 3};
constexpr int kUsers = kScores.size();

// Users count from 1, which leaves 0 free to mean that none was kept.
bool isUser(int index) {
    return index >= 1 && index <= kUsers;
}

std::string fakeName(int index) {
    return fmt::format("Fake Facebook User #{}", index);
}

// The index has to pass `isUser`: `at` throws outside the scores, and the id repeats a single
// digit, so user 2 becomes "fake-2222222222" with a score of 2.
Json fakeUser(int index) {
    const Json score{{"score", kScores.at(static_cast<std::size_t>(index - 1))}};
    return {{"id", "fake-" + std::string(10, static_cast<char>('0' + index))},
            {"name", fakeName(index)},
            {"first_name", fmt::format("Fake #{}", index)},
            {"last_name", "Friend"},
            {"score", {{"data", Json::array({score})}}}};
}

Json friendsWithoutApp() {
    return Json::array({{{"id", "fake-88123123123"},
                         {"name", "Without App Friend #1"},
                         {"first_name", "Fake #1"},
                         {"last_name", "Friend"}}});
}

// The record travels as JSON text, so whoever receives the response has to parse it.
FBResponseEvent reply(const Json& record) {
    return {.type = Type::request, .response = toJsonText(record)};
}

FBResponseEvent refusal(Type type, const char* why = "unsupported operation") {
    return {.type = type, .isError = true, .response = why};
}

}  // namespace

// The token is just the user's number as text, "2" for the second user, and the permissions are
// the same for all three.
std::optional<FBAccessToken> DummyFacebook::getCurrentAccessToken() {
    if (!user_) return std::nullopt;
    return FBAccessToken{
        .token = std::to_string(*user_),
        .grantedPermissions = {"public_profile", "user_friends", "publish_actions"}};
}

void DummyFacebook::login(const FBPermissions&) {
    if (user_) return answer(FBResponseEvent::session(Phase::login));
    // A user kept by an earlier login is taken without an alert. A missing or outdated number
    // fails `isUser` and leads to the alert.
    if (const int kept = require<QVSettings>().readInt(kUserKey, 0); isUser(kept)) {
        return loginAs(kept);
    }
    const auto onAnswer = [this](AlertAnswer choice) {
        // Button 1 is "Abort" and the users follow, so button 3 gives index 2, the second user.
        // Button 1 gives 0, which is no user and cancels the login.
        const int index = choice.button - 1;
        loginAs(isUser(index) ? std::optional(index) : std::nullopt);
    };
    require<Alerts>().show({.title = "DummyFacebook",
                            .message = "Who do you wish to login as?",
                            .buttons = {"Abort", fakeName(1), fakeName(2), fakeName(3)},
                            .onAnswer = lifetime_.guard(onAnswer)});
}

// Keeps the choice in the settings before answering; a cancelled login overwrites the kept user
// with null.
void DummyFacebook::loginAs(std::optional<int> user) {
    user_ = user;
    require<QVSettings>().write(kUserKey, user ? Json(*user) : Json());
    answer(FBResponseEvent::session(user ? Phase::login : Phase::loginCancelled));
}

void DummyFacebook::logout() {
    user_.reset();
    require<QVSettings>().write(kUserKey, nullptr);
    answer(FBResponseEvent::session(Phase::logout));
}

void DummyFacebook::request(const std::string& path, std::optional<HttpMethod>, const Json&) {
    const auto contains = [&](std::string_view part, std::size_t from = 0) {
        return path.find(part, from) != std::string::npos;
    };
    // This path has to match as a whole, while the others are searched for a part and so may carry
    // a query. It is also the one request that is refused without a session.
    if (path == "me") {
        answer(user_ ? reply(rawCurrentUserInfo())
                     : refusal(Type::request, "Not logged, or not self + dummyqvfb"));
    } else if (contains("me/invitable_friends")) {
        answer(reply({{"data", friendsWithoutApp()}}));
    } else if (contains("me/friends")) {
        // The search for "/apprequests" further down starts at the second character, so something
        // has to stand before it, as in "me/apprequests".
        answer(reply({{"data", friends()}}));
    } else if (contains("/apprequests", 1)) {
        answer(reply({{"data", Json::array()}}));
    } else {
        printLine("DummyFacebook request doesn't know how to handle this path: {}", path);
        answer(refusal(Type::request));
    }
}

void DummyFacebook::showDialog(const std::string& action, const Json& params) {
    if (action != "feed") {
        printLine("DummyFacebook showDialog doesn't know how to handle this action:{}", action);
        return answer(refusal(Type::dialog));
    }
    const auto onAnswer = [this](AlertAnswer choice) {
        // Sharing is the first button; any other answer becomes an error with a null response.
        const bool shared = choice.button == 1;
        answer({.type = Type::dialog, .isError = !shared, .response = shared ? Json("") : Json()});
    };
    require<Alerts>().show({.title = asText(field(params, "caption")).value_or("DummyQVFB"),
                            .message = asText(field(params, "description")).value_or("nil"),
                            .buttons = {"Share!", "No"},
                            .onAnswer = lifetime_.guard(onAnswer)});
}

Json DummyFacebook::rawCurrentUserInfo() const {
    return user_ ? fakeUser(*user_) : Json();
}

Json DummyFacebook::friends() const {
    Json others = Json::array();
    for (int index = 1; index <= kUsers; ++index) {
        // Without a session `user_` is empty and equals no index, so all three users are listed.
        if (index != user_) others.push_back(fakeUser(index));
    }
    return others;
}

// The listener is read when the timer fires, 100 to 150 ms later, so one that is set in the
// meantime receives the event.
void DummyFacebook::answer(FBResponseEvent event) {
    timers_.startTimer(Millis(require<Random>().between(100, 150)),
                       [this, event = std::move(event)] { callIfSet(listener_, event); });
}

}  // namespace qv
