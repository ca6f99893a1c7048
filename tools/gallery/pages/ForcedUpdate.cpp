/*
 * Pushes the blocked version content, set to finish the stack, on a newly started content stack.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/contents/blockedversion/QVContentBlockedVersion.hpp"

namespace gallery {

void showForcedUpdate(Page& page) {
    newStartedContentStack()->pushContentAndStart(
        QVContentBlockedVersion::with({.finishStack = true}));
    page.settleTime = 600ms;
}

}  // namespace gallery
