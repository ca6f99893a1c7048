/*
 * Opens the ads overlay through the scene manager, by the overlay's own path.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/ads/html/QVAdsOverlay.hpp"

namespace gallery {

void showLegacyAdsOverlay(Page& page) {
    require<SceneManager>().showOverlay(QVAdsOverlay::path());
    page.settleTime = 300ms;
}

}  // namespace gallery
