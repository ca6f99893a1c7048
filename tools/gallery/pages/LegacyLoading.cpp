/*
 * Shows a loading screen of 1000 ms and settles after 400, within that time.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/scenes/QVLoadingScreen.hpp"

namespace gallery {

void showLegacyLoading(Page& page) {
    require<QVLoadingScreen>().showLoadingScreen({.loadTime = 1000ms});
    page.settleTime = 400ms;
}

}  // namespace gallery
