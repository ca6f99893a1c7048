/*
 * Builds a shop popup from its stock, one line per row, and runs the row that is paid for with a
 * video. Rows for sale go through `offer` of the base class, which also handles the store's
 * answers. The video button starts grey, turns "FREE" once a video is ready, and a tap on it leads
 * through the ads to the payment and then to `showResult`.
 */
#include "game/screens/Shops/PackShop.hpp"

#include <fmt/format.h>

#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

const TextStyle CoinAmount{kFont, 19, Colors::White};
const TextStyle discountAmount{kLightFont, 14, Colors::White};

constexpr double kFirstRowY = -105;
constexpr double kRowPitch = 49;

void fitRowLabel(WidgetButton& button) {
    Util::fitLabel(button, 60, 0.3);
}

}  // namespace

PackShop::PackShop(QVContentStack& stack, Stock stock)
    : ShopPopup(stack, {.box = {250, 320}, .dimmed = false, .closeSound = &sounds::MenuOut}),
      stock_(std::move(stock)) {
    addHeader(stock_.header, stock_.title);
    // Rows go downwards from the first: three of them stand at -105, -56 and -7.
    double y = kFirstRowY;
    for (const PackRow& row : stock_.rows) {
        addRow(row, y);
        y += kRowPitch;
    }
    addNoAdsNote(discountAmount);
    addCloseButton();
}

void PackShop::addRow(const PackRow& row, double y) {
    // The product is dereferenced unchecked, so a row must name one that `QVProducts` knows. That
    // holds for the video row too, whose amount is read from it.
    const QVProduct& product = *require<QVProducts>().getProduct(row.product);
    const auto group = contentGroup().put(make<Group>(), 0, y);
    group->put(newImage(general::image::holderSection))->setScale(0.8, 1);
    group->put(newImage(stock_.icon), -84, 0)->setScale(0.75);
    group->put(newText({.style = CoinAmount,
                        .label = fmt::format("{}", stock_.amountOf(product)),
                        .anchorX = 0}),
               -66, 0);
    if (row.reward) {
        // One video button is remembered, and `setViewAdEnable` uses it without a check, so a
        // stock needs exactly one reward row.
        adButton_ = group->put(newVideoButton(), 56, -3);
    } else {
        group->put(newPackButton(product), 72, 0);
    }
}

Ref<WidgetButton> PackShop::newVideoButton() {
    auto button = newButton({.style = general::button::WatchIncentivisedAdd,
                             .label = "Waiting",
                             .onRelease = [this] { watchVideo(); }});
    button->setScale(0.8);
    fitRowLabel(*button);
    // Grey is just the look: the button takes taps from the start, and `watchVideo` decides what
    // comes of them.
    Util::setGrayScale(*button, 1);
    return button;
}

Ref<WidgetButton> PackShop::newPackButton(const QVProduct& product) {
    // Without a localized price the label is a bare "$". Calling `offer` here also registers the
    // product, without which the popup would ignore the store's answer about it.
    auto button = newButton({.style = general::button::BuyIAP,
                             .label = require<QVShop>().getLocalizedIAPPrice(product).value_or("$"),
                             .onRelease = offer(product)});
    button->setScale(0.7);
    fitRowLabel(*button);
    return button;
}

void PackShop::onOpening() {
    // The base class connects the store's answers here; without this call neither a purchase nor a
    // failure would show.
    ShopPopup::onOpening();
    startTimer(
        500ms, [this] { setViewAdEnable(); }, Repeat::forever);
    if (stock_.followsLoadedVideos) {
        listenUntilStop(kQVAdsIncentivizedInterstitialLoaded, [this] { setViewAdEnable(); });
    }
}

void PackShop::setViewAdEnable() {
    // This goes one way: once "FREE", the button stays so, and later ticks or load signals return
    // here. As the video may be gone again by the time of a tap, `watchVideo` can ask anew.
    if (available_ || !ads().hasIncentivizedOfferAvailable()) return;
    available_ = true;
    adButton_->setLabel("FREE");
    Util::setGrayScale(*adButton_, 0);
}

void PackShop::watchVideo() {
    if (stock_.videoTapNeedsVideo && !ads().hasIncentivizedOfferAvailable()) return;
    // Showing the result needs the popup, so that part is guarded. The payment is copied into the
    // callback below and does not touch `this`, which lets it run after the popup has gone.
    const std::function<void(bool)> show =
        guardUntilStop([this](bool watched) { showResult(watched); });
    ads().showIncentivizedOffer(
        [pay = stock_.payForVideo, show](bool watched) {
            // Paid first, so that the goods are already there when the result shows.
            if (watched) pay();
            show(watched);
        },
        kQVAdsIncentivizedInterstitialType);
}

}  // namespace game
