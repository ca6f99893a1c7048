/*
 * Shows a year picker on a new content stack and captions the page with the confirmed year.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/services/yearpicker/QVContentYearPicker.hpp"

namespace gallery {

void showYearPicker(Page& page) {
    // Holds page by reference, so page must outlive the picker's callback.
    const auto report = [&page](int year) {
        page.caption(fmt::format("Born in {}", year), 160, 40);
    };
    newStartedContentStack()->pushContentAndStart(QVContentYearPicker::with({.onConfirm = report}));
    page.settleTime = 600ms;
}

}  // namespace gallery
