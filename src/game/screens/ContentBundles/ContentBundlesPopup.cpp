/*
 * Builds the popup that sells a bundle and reacts once it has been bought. The bundle's types
 * decide the height of the box and the rows of gadgets, while OfferClock decides which of its
 * products is offered. The price tag and the button are built from that same product, so the price
 * shown belongs to what is bought. Buying itself is left to ShopPopup, which reports back through
 * didBuy.
 */
#include "game/screens/ContentBundles/ContentBundlesPopup.hpp"

#include "engine/display/Shapes.hpp"
#include "game/screens/ContentBundles/ContentBundlesPopupStylesheet.hpp"
#include "game/screens/Shops/OfferClock.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentBundlesPopupStylesheet;

constexpr double kRowPitch = 66;
constexpr double kColumnPitch = 72;

// One row pitch per type over a fixed 146 for the rest: a single type gives a height of 146 + 66 =
// 212, three types give 146 + 198 = 344.
Size boxFor(const Bundle& bundle) {
    return {264, 146 + kRowPitch * static_cast<double>(bundle.types.size())};
}

// The name must be known to QVProducts, as the result is dereferenced unchecked.
const QVProduct& productNamed(const char* name) {
    return *require<QVProducts>().getProduct(name);
}

/// Empty until the store has told it.
Ref<TextObject> newPrice(const QVProduct& product, const TextStyle& style) {
    auto price = newText(
        {.style = style, .label = require<QVShop>().getLocalizedIAPPrice(product).value_or("")});
    Util::fitToWidth(*price, 46);
    return price;
}

/// A former price stands struck through above the one to pay.
Ref<Group> newPriceTag(const QVProduct& product, const QVProduct* former) {
    auto tag = make<Group>();
    tag->put(newImage(styles::priceTag));
    const auto writing = tag->put(make<Group>(), 8, -1.5);
    writing->setRotation(-10);
    writing->setScale(former ? 1.2 : 1.35);
    // A lone price sits in the middle at the larger scale; with a former price it moves down by 8
    // to make room above.
    writing->put(newPrice(product, styles::discountAmount), 0, former ? 8 : 0);
    if (former) {
        const auto price = writing->put(newPrice(*former, styles::discountAmountRed), 0, -7.5);
        const double reach = price->contentWidth() / 2;
        // The stroke rises from -4 to -11, so its middle lies at -7.5, the height at which the
        // former price was put.
        const auto stroke = writing->add<Line>(-reach, -4, reach, -11);
        stroke->setStrokeColor(Colors::Red);
        stroke->setStrokeWidth(2);
    }
    return tag;
}

}  // namespace

// The bundle is kept by reference and must outlive the popup, as the entries of the static table
// do.
BundlePopup::BundlePopup(QVContentStack& stack, const Bundle& bundle, Action onClosed)
    : ShopPopup(stack, {.box = boxFor(bundle),
                        .dimTime = 300ms,
                        .closeSound = &sounds::Button,
                        .onClosed = std::move(onClosed)}),
      bundle_(bundle) {
    addHeader(general::image::headerPurple, bundle.header);
    addGadgets();
    addOffer();
    addNoAdsNote(styles::discountAmount);
    addCloseButton();
}

void BundlePopup::addGadgets() {
    double y = boxBounds().yMin + 60;
    // Rows run downwards in the order of the bundle's types, with icons at x = -72, 0 and 72.
    for (const MinigameType type : bundle_.types) {
        double x = -kColumnPitch;
        for (const char* icon : styles::icons[statOf(type)]) {
            contentGroup().put(newImage(styles::sheet.frame(icon)), x, y);
            x += kColumnPitch;
        }
        y += kRowPitch;
    }
}

void BundlePopup::addOffer() {
    // Both conditions are needed: a bundle without a promotional product keeps its regular price
    // even while the offer runs.
    const bool promoted = bundle_.promotionalProduct && OfferClock::isOfferOn();
    const QVProduct& regular = productNamed(bundle_.product);
    const QVProduct& product = promoted ? productNamed(bundle_.promotionalProduct) : regular;

    const double y = boxBounds().yMax - 80;
    // The regular product is passed as the former price just when promoted; null leaves out the
    // struck-through line.
    contentGroup().put(newPriceTag(product, promoted ? &regular : nullptr), -48, y);
    const auto button = newButton(
        {.style = general::button::Yes, .label = "GET\nNOW", .onRelease = offer(product)});
    contentGroup().put(button, 56, y)->setScale(1.5);
}

void BundlePopup::onOpening() {
    ShopPopup::onOpening();
    require<QVAudio>().playSound(sounds::CaseFailedPopup);
}

// The product is ignored, since the regular and the promotional one stand for the same bundle. The
// popup starts to close before the success message is shown.
void BundlePopup::didBuy(const QVProduct&) {
    require<QVAudio>().playSound(sounds::Equip);
    closeButtonEvent();
    showSuccess(bundle_.name);
}

}  // namespace game
