#pragma once

#include <set>

#include "engine/native/SocialPlugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The numbers are the last crumbs of the queue's signals.
enum RequestTypes { FB_LOGIN = 1, FB_LOGOUT, FB_REQUEST, FB_SHOW_DIALOG };

/// The user id that stands for whoever is logged in.
inline constexpr const char* kFBMe = "me";

struct FBRequest;

/// Decodes an answer that is no error in place. False when it has turned the request to a further
/// page, and the queue is to run it again.
using FBProcessor = bool (*)(FBResponseEvent& event, FBRequest& request);

/// One operation on its way through a queue, of whichever version.
struct FBRequest {
    RequestTypes type = FB_REQUEST;

    /// What a login asks for, or what any other request needs.
    FBPermissions permissions;

    std::string path;
    std::optional<HttpMethod> httpMethod;
    std::string action;  ///< The name of a dialog.
    Json params;

    FBProcessor processResponse = nullptr;
    Json processResponseParams;  ///< The filters of a list.
    FBCallback callback;

    bool blockInterface = false;
    bool queuePush = false;  ///< When it has to wait, it runs next.

    // What is sent when it succeeds: the action of a social hit and the name of an event.
    std::optional<std::string> analytics;
    std::optional<std::string> omniataAnalytics;

    bool requestedPermissions = false;   ///< The player was asked for them, and is not again.
    bool additionalPermissions = false;  ///< A login that only asks for more permissions.

    /// The entries of the pages that were read so far.
    Json responseDataBuffer = Json::array();

    /// Where it was first queued, in a debug build.
    std::string origin;
};

/// Gets a part of an answer, or nothing when the request failed.
using FBDataCallback = std::function<void(const std::optional<Json>&)>;

/// Hands on the whole response.
FBCallback answeringResponse(FBDataCallback callback);

/// Hands on the response's `data`.
FBCallback answeringData(FBDataCallback callback);

/// Makes the plug-in call of a logout, a graph request or a dialog.
void sendRequest(SocialCalls& plugin, const FBRequest& request);

/// An id, which may have come from outside, as one segment of a path, followed by the edge.
std::string graphPath(std::string_view id, std::string_view edge = "");

/// The graph API's scheme and host, with a final "/".
std::string graphAddress();

using FBFields = std::set<std::string>;

/// The names joined with commas.
std::string joinFields(const FBFields& fields);

/// "?fields=" and the names; empty without any.
std::string fieldsQuery(const FBFields& fields);

/// The note, shared by every version of the queue, of whether the last session ended logged in.
namespace FBLoginFlag {

bool read();

/// Follows a session event.
void follow(const FBResponseEvent& event);

}  // namespace FBLoginFlag

}  // namespace qv
