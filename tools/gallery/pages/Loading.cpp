/*
 * Starts a content stack and pushes onto it with loading, without any parameters.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"

namespace gallery {

void showLoading(Page& page) {
    newStartedContentStack()->pushContentAndStartWithLoading({});
    page.settleTime = 500ms;
}

}  // namespace gallery
