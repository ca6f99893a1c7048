/*
 * Builds an overlay scene around the ad manager's full web view. The shade and buttons are made
 * when the scene is created, while the web view is shown on entering and hidden on leaving. The
 * button that removes ads appears only if the product is configured, found and not yet bought, and
 * its purchase closes the overlay however it ends.
 */
#include "qvlibrary/ads/html/QVAdsOverlay.hpp"

#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/ads/QVAdsConfig.hpp"
#include "qvlibrary/ads/html/AdChrome.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"

namespace qv {
namespace {

constexpr Bounds kWebAdFrame{0, 0, 320, 320};
constexpr double kButtonMargin = 5;
constexpr double kOverlayCloseSize = 26;
constexpr Size kRemoveAdsSize{100, 25};

void closeOverlay() {
    require<SceneManager>().hideOverlay();
}

const QVProduct* removeAdsProduct() {
    const auto* config = findModule<QVAdsConfig>();
    // Null if the module or the product name is missing, and the button is then left out.
    if (!config || !config->removeAdsProductName) return nullptr;
    return require<QVProducts>().getProduct(*config->removeAdsProductName);
}

Ref<WidgetButton> newRemoveAdsButton(Action onRelease) {
    return widget::newButton(
        {.id = "adsOverlayRemoveAdsBtn",
         .width = kRemoveAdsSize.width,
         .height = kRemoveAdsSize.height,
         .shape = ButtonShape{.kind = ButtonShape::Kind::roundedRect,
                              .cornerRadius = 8,
                              .fillColor = PerLook<Color>(Color::grey(0.95), Color::grey(0.75))},
         .label = "Remove Ads",
         .font = kDeviceFontBold,
         .fontSize = 14,
         .labelColor = PerLook<Color>(Color::grey(65 / 255.0), Color::grey(0)),
         .labelYOffset = -2,
         .emboss = true,
         .callbacks = {.onRelease = std::move(onRelease)}});
}

}  // namespace

std::string QVAdsOverlay::path() {
    return configQV().libPath + "QVAdsOverlay";
}

void QVAdsOverlay::createScene(Group& view, const Json&) {
    view.insert(newAdShade({0, 0, 0, 190 / 255.0}));

    const double bottom = screenBottom() - kButtonMargin;
    // The game's own asset folder takes precedence over the library's.
    const std::string folder = configQV().assetsFolder.value_or(configQV().libAssetsFolder);
    // Positions are button centres, so half the size is added to the margin: 5 + 13 = 18 from the
    // right and bottom edges. The other button is 5 + 50 = 55 from the left edge, and both rest on
    // the same bottom line.
    view.put(newAdCloseButton("adsOverlayCloseBtn", folder, kOverlayCloseSize, closeOverlay),
             screenRight() - kButtonMargin - kOverlayCloseSize / 2, bottom - kOverlayCloseSize / 2);

    if (const QVProduct* product = removeAdsProduct();
        product && !product->alreadyBoughtProduct()) {
        // The button keeps the pointer, not a copy, so the product must outlive the scene's view.
        view.put(newRemoveAdsButton([this, product] { buy(*product); }),
                 screenLeft() + kButtonMargin + kRemoveAdsSize.width / 2,
                 bottom - kRemoveAdsSize.height / 2);
    }
}

void QVAdsOverlay::enterScene(const Json&) {
    ads().showFullWebView(kWebAdFrame);
}

void QVAdsOverlay::exitScene() {
    // Without this, a purchase that ends after the scene has been left would still hide whatever
    // overlay is up by then.
    purchaseListeners_.clear();
    ads().hideFull();
}

void QVAdsOverlay::buy(const QVProduct& product) {
    // The shop may answer inside the call.
    purchaseListeners_.clear();
    purchaseListeners_ += sharedBus().listen(kNotificationProductNotAvailable, closeOverlay);
    purchaseListeners_ += sharedBus().listen(kNotificationDidBuy, closeOverlay);
    purchaseListeners_ += sharedBus().listen(kNotificationDidNotBuy, closeOverlay);
    require<QVShop>().buy(&product, {.isIAP = true});
}

void defineAdsOverlay() {
    // Registers under the same path() that callers hand to showOverlay, so the two cannot drift
    // apart.
    require<QVRequire>().define<Scene, QVAdsOverlay>(QVAdsOverlay::path());
}

}  // namespace qv
