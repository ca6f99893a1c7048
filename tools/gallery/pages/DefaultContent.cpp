/*
 * Starts a content stack on default parameters and gives it 600 milliseconds to appear.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"

namespace gallery {

void showDefaultContent(Page& page) {
    newStartedContentStack()->pushContentAndStart({});
    page.settleTime = 600ms;
}

}  // namespace gallery
