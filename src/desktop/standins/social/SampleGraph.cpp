/*
 * Plays the server of a small social graph. read and post split a path into node, edge and query,
 * and choose the answer by these; an empty optional means that the network has no such thing. The
 * account is one JSON file with the keys "permissions" and "score". It is read afresh whenever it
 * is needed, so all SampleGraph objects share one session, whatever their generation.
 */
#include "desktop/standins/social/SampleGraph.hpp"

#include <set>

#include "desktop/overlay/Dialogs.hpp"
#include "desktop/standins/CacheFile.hpp"
#include "desktop/standins/PopupsStandIn.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/net/LocalWeb.hpp"
#include "engine/net/Url.hpp"
#include "engine/storage/DirectoryNames.hpp"

namespace desktop {
namespace {

constexpr CacheFile kAccount{"SocialAccount.json"};
constexpr const char* kPlayerId = "sample-player";

/// A graph path, as in "me/scores?score=3&".
struct Address {
    // Splits the path at its first slash: "me/scores?score=3" gives the node "me", the edge
    // "scores" and the query {"score": "3"}. Without a slash the edge stays empty. Of a name given
    // twice, the last value counts.
    explicit Address(const std::string& path) {
        const Url url = parseUrl(path);
        const auto slash = url.path.find('/');
        node = url.path.substr(0, slash);
        if (slash != std::string::npos) edge = url.path.substr(slash + 1);
        for (const auto& [name, value] : parseQuery(url.query.value_or(""))) {
            query[name] = value;
        }
    }

    bool isPlayer() const { return node == "me" || node == kPlayerId; }

    std::string node;
    std::string edge;
    Json query = Json::object();
};

Json person(const char* id, const std::string& firstName) {
    return {{"id", id},
            {"name", firstName + " Sample"},
            {"first_name", firstName},
            {"last_name", "Sample"}};
}

Json listOf(const Json& entry) {
    // A null entry gives an empty list, which still is an answer, unlike a null one.
    return {{"data", entry.is_null() ? Json::array() : Json::array({entry})}};
}

// Changes one key and leaves the other, so the score outlives a logout. A null value clears a key,
// as the readers here take null for absent.
void keep(const char* key, Json value) {
    Json account = asRecord(kAccount.readJson());
    account[key] = std::move(value);
    kAccount.writeJson(account);
}

bool showPhoto(const Json& source) {
    const auto name = asText(field(source, "filename"));
    const auto directory = directoryNamed(asText(field(source, "baseDir")).value_or(""));
    // The two optionals are tested before exists, which needs both values. A false result makes
    // post fail.
    if (!name || !directory || !require<Files>().exists(*name, *directory)) return false;
    require<Dialogs>().show({.title = "Share a photo",
                             .message = "A phone would now post this photo.\n\n"
                                        "Here, nothing is published.",
                             .buttons = {"OK"}},
                            firstPictureOf({{*name, *directory}}));
    return true;
}

}  // namespace

std::optional<FBPermissions> SampleGraph::grantedPermissions() const {
    const Json account = kAccount.readJson();
    // The array itself marks the session: an empty one still means logged in, while the null that
    // logout leaves does not.
    if (!field(account, "permissions").is_array()) return std::nullopt;
    return permissionsFrom(field(account, "permissions"));
}

void SampleGraph::login(const FBPermissions& permissions) const {
    // Permissions add up over logins: with "email" granted, asking for "user_friends" leaves both.
    // The set removes duplicates.
    const FBPermissions before = grantedPermissions().value_or(FBPermissions{});
    std::set<std::string> granted(before.begin(), before.end());
    granted.insert(permissions.begin(), permissions.end());
    keep("permissions", granted);
}

void SampleGraph::logout() const {
    keep("permissions", nullptr);
}

Json SampleGraph::permissionList() const {
    // Both layouts are filled in one pass. With "email" granted, the current one is {"data":
    // [{"permission": "email", "status": "granted"}]} and the older one {"data": [{"email": 1}]}.
    Json entries = Json::array();
    Json flags = Json::object();
    for (const std::string& name : grantedPermissions().value_or(FBPermissions{})) {
        entries.push_back({{"permission", name}, {"status", "granted"}});
        flags[name] = 1;
    }
    return generation_ == Generation::older ? listOf(flags) : Json{{"data", entries}};
}

std::optional<Json> SampleGraph::read(const std::string& path) const {
    const Address address(path);
    Json answer;
    // Tested before the node, since anyone may have a picture, the friends included. A page that
    // is not found leaves the answer null.
    if (address.edge == "picture") {
        const auto page = answerLocally("https://graph.trimtide.invalid/v2.5/" + path);
        if (page && page->ok()) answer = parseJson(page->text).value_or(nullptr);
    } else if (address.node == "platform") {
        answer = {{"id", "platform"}, {"name", "Pretend social network"}};
    } else if (!address.isPlayer()) {
        // The edges below belong to the player alone, so any other node ends here.
        return std::nullopt;
    } else if (address.edge.empty()) {
        answer = person(kPlayerId, "Sunny");
        answer["age_range"] = {{"min", 21}};
    } else if (address.edge == "permissions") {
        answer = permissionList();
    } else if (address.edge == "friends") {
        answer = listOf(person("sample-friend", "Sandy"));
        answer["data"][0]["installed"] = true;
    } else if (address.edge == "invitable_friends") {
        answer = listOf(person("sample-neighbour", "Shelly"));
    } else if (address.edge == "apprequests") {
        answer = listOf(nullptr);
    } else if (address.edge == "scores") {
        const auto score = asNumber(field(kAccount.readJson(), "score"));
        answer =
            listOf(score ? Json{{"score", *score}, {"user", person(kPlayerId, "Sunny")}} : Json());
    }
    // The answer is still null when no branch knew the edge or the picture was not found.
    return answer.is_null() ? std::nullopt : std::make_optional(answer);
}

std::optional<Json> SampleGraph::post(const std::string& path, const Json& params) const {
    const Address address(path);
    Json fields = address.query;
    // The parameters are laid over the query, so they win where both name a field.
    fields.update(asRecord(params));
    const bool deletes = field(fields, "method") == "delete";

    if (address.isPlayer() && address.edge == "scores") {
        const Json& given = field(fields, "score");
        // A score from the query is a text and one from the parameters may be a number; both "3"
        // and 3 end as 3.
        const auto score = given.is_string() ? parseNumber(*asText(given)) : asNumber(given);
        if (!deletes && !score) return std::nullopt;
        // The score is read only when nothing is deleted, and the check above has made sure that
        // it is there.
        keep("score", deletes ? Json() : Json(*score));
    } else if (address.isPlayer() && address.edge == "photos") {
        if (!showPhoto(field(fields, "source"))) return std::nullopt;
    } else if (address.edge == "feed") {
        require<Dialogs>().show({.title = "Share",
                                 .message = "A phone would now post to your wall.\n\n"
                                            "Here, nothing is published.",
                                 .buttons = {"OK"}});
    } else if (address.edge != "likes" && !(deletes && address.edge.empty())) {
        // A like on any node, and the deletion of a bare node, pass this test and succeed without
        // a trace. Other edges are refused.
        return std::nullopt;
    }
    return std::make_optional(Json{{"id", "unpublished"}, {"success", true}});
}

}  // namespace desktop
