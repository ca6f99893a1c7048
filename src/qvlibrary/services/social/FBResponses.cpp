/*
 * Decodes the text of an answer in place and decides whether the request is finished. A processor
 * returns true when the event is ready for the callback; only a list returns false, after pointing
 * the request at its next page, and the entries gathered so far wait in the request's buffer
 * between those runs. Dialog answers are judged by their text, which can turn an answer into an
 * error.
 */
#include "qvlibrary/services/social/FBResponses.hpp"

namespace qv {
namespace {

Json decoded(const Json& response) {
    return parseJson(asText(response).value_or("")).value_or(nullptr);
}

bool matches(const Json& entry, const Json& filters) {
    for (const auto& [name, value] : asRecord(filters).items()) {
        if (field(entry, name) != value) return false;
    }
    return true;
}

std::optional<std::string> pathOfLink(std::string_view link, const FBPaging& paging) {
    const std::string address = graphAddress();
    // The address ends in a slash, so a host whose name merely begins the same does not match.
    if (!link.starts_with(address)) return std::nullopt;
    link.remove_prefix(address.size());
    if (const auto slash = link.find('/');
        !paging.keepsVersion && link.starts_with('v') && slash != std::string_view::npos) {
        // With the address removed, "v2.5/me/friends?after=X" becomes "me/friends?after=X", and
        // the suffix "&" then makes it "me/friends?after=X&".
        link.remove_prefix(slash + 1);
    }
    return std::string(link).append(paging.suffix);
}

std::optional<std::string> errorCodeIn(std::string_view text) {
    constexpr std::string_view kKey = "error_code=";
    for (auto at = text.find(kKey); at != std::string_view::npos; at = text.find(kKey)) {
        text.remove_prefix(at + kKey.size());
        const auto digits = text.substr(0, text.find_first_not_of("0123456789"));
        // A key without digits is skipped: "error_code=&error_code=100" gives "100".
        if (!digits.empty()) return std::string(digits);
    }
    return std::nullopt;
}

}  // namespace

bool processResponse(FBResponseEvent& event, FBRequest&) {
    event.response = decoded(event.response);
    return true;
}

bool processPage(FBResponseEvent& event, FBRequest& request, const FBPaging& paging) {
    Json page = asRecord(decoded(event.response));
    for (const Json& entry : asList(field(page, "data"))) {
        if (matches(entry, request.processResponseParams)) {
            request.responseDataBuffer.push_back(entry);
        }
    }

    if (const auto link = asText(field(field(page, "paging"), "next"))) {
        const auto path = pathOfLink(*link, paging);
        // Following a link to the path just read would never end.
        event.isError = !path || *path == request.path;
        if (event.isError) return true;
        request.path = *path;
        return false;
    }
    // The last page's other fields survive; only `data` is replaced by the buffer.
    page["data"] = request.responseDataBuffer;
    event.response = std::move(page);
    return true;
}

bool processResponseData(FBResponseEvent& event, FBRequest& request) {
    return processPage(event, request, {.keepsVersion = false, .suffix = "&"});
}

bool processPostToWallResponse(FBResponseEvent& event, FBRequest& request) {
    if (responseContains(event, "was cancelled by user") ||
        event.response == "fbconnect://success?PostID=(null)" ||
        event.response == "fbconnect://success?PostID=") {
        markCancelled(event);
        return true;
    }
    return processResponse(event, request);
}

bool processInviteResponse(FBResponseEvent& event, FBRequest&) {
    const auto text = asText(event.response);
    if (!text) return true;
    // Tested before errorCodeIn, which would find 4201 as well and give it the general message.
    if (responseContains(event, "error_code=4201")) {
        event.error = {"4201", "User cancelled the Dialog flow"};
    } else if (const auto code = errorCodeIn(*text)) {
        event.error = {code, "See error code"};
    } else if (!responseContains(event, "success")) {
        event.error = {std::nullopt, "Unknown error"};
    }
    event.isError = event.error.has_value();
    return true;
}

void markCancelled(FBResponseEvent& event) {
    event.isError = true;
    event.response = "User cancelled";
}

bool responseContains(const FBResponseEvent& event, std::string_view text) {
    return asText(event.response).value_or("").find(text) != std::string::npos;
}

}  // namespace qv
