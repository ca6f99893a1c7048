/*
 * Opens the feedback content with its default settings on a newly started content stack.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/services/feedback/QVContentFeedback.hpp"

namespace gallery {

void showStarVote(Page& page) {
    newStartedContentStack()->pushContentAndStart(QVContentFeedback::with());
    page.settleTime = 600ms;
}

}  // namespace gallery
