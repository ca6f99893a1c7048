#pragma once

#include "qvlibrary/services/social/FBRequest.hpp"

/// The processors that turn the text of an answer into what the caller wants.
namespace qv {

/// The response becomes its JSON value, or null.
bool processResponse(FBResponseEvent& event, FBRequest& request);

/// How a queue makes a path of the link to a list's next page.
struct FBPaging {
    bool keepsVersion = true;
    std::string_view suffix;
};

/// Collects the entries of one page that match the request's filters. After the last page the
/// response's `data` holds those of all pages. A link that leads away from the graph API, or back
/// to the same page, makes the answer an error.
bool processPage(FBResponseEvent& event, FBRequest& request, const FBPaging& paging);

/// `processPage` for the current plug-in, which adds the version itself.
bool processResponseData(FBResponseEvent& event, FBRequest& request);

/// For the feed and message dialogs, which tell of a cancelled post by their text alone.
bool processPostToWallResponse(FBResponseEvent& event, FBRequest& request);

/// For the invite dialog: an answer that is no success gets an `error`.
bool processInviteResponse(FBResponseEvent& event, FBRequest& request);

/// Turns a dialog's answer into the error "User cancelled".
void markCancelled(FBResponseEvent& event);

bool responseContains(const FBResponseEvent& event, std::string_view text);

}  // namespace qv
