/*
 * Turns the plug-in's calls into journal notes, dialogs and questions to the SampleGraph, and
 * reports outcomes to the listener as events. Whether the player is logged in is asked of the
 * graph each time and not kept here. All events leave through answer, which posts them, so the
 * listener does not run inside the call that caused them. Of the two Lifetime members, loginCard_
 * guards the login question alone and can be renewed, while lifetime_ guards the rest.
 */
#include "desktop/standins/social/SocialStandIn.hpp"

#include <fmt/format.h>

#include "desktop/overlay/Dialogs.hpp"
#include "desktop/standins/PopupsStandIn.hpp"
#include "engine/net/Masking.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

using Type = FBResponseEvent::Type;
using Phase = FBResponseEvent::Phase;

constexpr const char* kToken = "sample-token";
constexpr const char* kLoginTitle = "Log in";
// Buttons count from 1 and the confirming one stands second in both dialogs. Any other value is
// taken as a refusal.
constexpr int kConfirmButton = 2;

/// What the player is about to say, if the dialog's parameters tell.
std::string quoteOf(const Json& params) {
    // The first key that holds a text wins, so a message "Hi" with a link quotes only "Hi".
    for (const char* key : {"description", "message", "link"}) {
        if (const auto text = asText(field(params, key))) return "“" + *text + "”\n\n";
    }
    return "";
}

}  // namespace

std::optional<FBAccessToken> SocialStandIn::getCurrentAccessToken() {
    const auto granted = graph_.grantedPermissions();
    if (!granted) return std::nullopt;
    return FBAccessToken{.token = kToken, .grantedPermissions = *granted};
}

void SocialStandIn::login(const FBPermissions& permissions) {
    note("login", {{"permissions", permissions}});
    // A player who is logged in already is not asked again; the new permissions join the old ones.
    if (graph_.grantedPermissions()) return grant(permissions);

    // The permissions are captured by copy, as the answer can come after login has returned and
    // the reference is gone.
    const auto onAnswer = [this, permissions](AlertAnswer choice) {
        if (choice.button == kConfirmButton) return grant(permissions);
        answer(FBResponseEvent::session(Phase::loginCancelled));
    };
    require<Dialogs>().show(
        {.title = kLoginTitle,
         .message = fmt::format("Log in as {}?\n\nThis is a pretend account: nothing leaves this "
                                "computer.",
                                SampleGraph::kPlayerName),
         .buttons = {"Cancel", "Log in"},
         .onAnswer = loginCard_.guard(onAnswer)},
        firstPictureOf({{"web/graph/sample-portrait.png", Directory::resource}}));
}

void SocialStandIn::grant(const FBPermissions& permissions) {
    // Stored before the event is posted, so a listener that asks for the current token finds it.
    graph_.login(permissions);
    answer({.type = Type::session, .phase = Phase::login, .token = kToken});
}

/// The game logs out when it has given up on a login, so a question that is still open goes.
void SocialStandIn::logout() {
    note("logout");
    // Renewed before the dialog is answered, so that closing it does not also report a cancelled
    // login. The title tells the question from other dialogs, which stay open.
    loginCard_.renew();
    auto& dialogs = require<Dialogs>();
    if (dialogs.current() && dialogs.current()->title == kLoginTitle) dialogs.answer(0);
    graph_.logout();
    answer(FBResponseEvent::session(Phase::logout));
}

void SocialStandIn::request(const std::string& path, std::optional<HttpMethod> httpMethod,
                            const Json& params) {
    const HttpMethod method = httpMethod.value_or(HttpMethod::get);
    note("request", {{"path", maskField(path, "access_token")},
                     {"httpMethod", toText(method)},
                     {"params", params}});
    std::optional<Json> reply;
    // While logged out nothing is looked up, and the request ends as an error. Every method except
    // get goes to post.
    if (graph_.grantedPermissions()) {
        reply = method == HttpMethod::get ? graph_.read(path) : graph_.post(path, params);
    }
    answer({.type = Type::request,
            .isError = !reply,
            .response = reply ? toJsonText(*reply) : "The pretend network has no such thing"});
}

void SocialStandIn::showDialog(const std::string& action, const Json& params) {
    note("showDialog", {{"action", action}, {"params", params}});
    const bool invites = action == "requests" || action == "apprequests";
    const auto onAnswer = [this, invites](AlertAnswer choice) {
        // A refusal has two forms: an invitation gets an error code, the other dialogs an empty
        // PostID. Neither sets isError on the event.
        const char* refusal = invites ? "error_code=4201" : "PostID=";
        const char* query = choice.button == kConfirmButton ? "post_id=unpublished" : refusal;
        answer({.type = Type::dialog, .response = std::string("fbconnect://success?") + query});
    };
    const char* verb = invites ? "Invite" : action == "send" ? "Send" : "Share";
    require<Dialogs>().show(
        {.title = verb,
         .message = quoteOf(params) + "This is only pretend: nothing is published.",
         .buttons = {"Cancel", verb},
         .onAnswer = lifetime_.guard(onAnswer)});
}

void SocialStandIn::answer(FBResponseEvent event) {
    // The listener is looked up when the task runs, so one that was set in the meantime gets the
    // event.
    require<Frames>().post(
        lifetime_.guard([this, event = std::move(event)] { callIfSet(listener_, event); }));
}

}  // namespace desktop
