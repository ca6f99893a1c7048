/*
 * Builds, sends and answers requests with free functions that hold no state: the graph address
 * comes from AppSettings and the login note lives in QVSettings, so both must be available before
 * use.
 */
#include "qvlibrary/services/social/FBRequest.hpp"

#include <fmt/ranges.h>

#include "engine/base/AppSettings.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

constexpr const char* kDidLoginKey = "kQVFBDidLogin";

}  // namespace

FBCallback answeringResponse(FBDataCallback callback) {
    return [callback = std::move(callback)](const FBResponseEvent& event) {
        callIfSet(callback, event.isError ? std::nullopt : std::make_optional(event.response));
    };
}

FBCallback answeringData(FBDataCallback callback) {
    return [callback = std::move(callback)](const FBResponseEvent& event) {
        callIfSet(callback,
                  event.isError ? std::nullopt : std::make_optional(field(event.response, "data")));
    };
}

void sendRequest(SocialCalls& plugin, const FBRequest& request) {
    if (request.type == FB_LOGOUT) {
        plugin.logout();
    } else if (request.type == FB_SHOW_DIALOG) {
        plugin.showDialog(request.action, request.params);
    } else {
        // A login that came here would go out as a graph request too, so the caller has to deal
        // with FB_LOGIN first.
        plugin.request(request.path, request.httpMethod, request.params);
    }
}

std::string graphPath(std::string_view id, std::string_view edge) {
    // The edge stays unescaped, so its own slash still separates segments.
    return urlEscape(id).append(edge);
}

std::string graphAddress() {
    return require<AppSettings>().text("hosts.socialGraph") + "/";
}

std::string joinFields(const FBFields& fields) {
    // A set is sorted and free of duplicates: name and id give "id,name".
    return fmt::to_string(fmt::join(fields, ","));
}

std::string fieldsQuery(const FBFields& fields) {
    return fields.empty() ? "" : "?fields=" + joinFields(fields);
}

bool FBLoginFlag::read() {
    return require<QVSettings>().readBool(kDidLoginKey, false);
}

void FBLoginFlag::follow(const FBResponseEvent& event) {
    // An answer without a phase says nothing about the session and leaves the note alone.
    if (event.phase == FBResponseEvent::Phase::none) return;
    require<QVSettings>().write(kDidLoginKey, !event.endsSession());
}

}  // namespace qv
