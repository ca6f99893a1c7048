/*
 * Opens the rating content with its default settings on a newly started content stack.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/services/feedback/QVContentRating.hpp"

namespace gallery {

void showRating(Page& page) {
    newStartedContentStack()->pushContentAndStart(QVContentRating::with({}));
    page.settleTime = 600ms;
}

}  // namespace gallery
