/*
 * Shows the gadgets on one shelf per stat and handles their sale. Cells call back into `buy` or,
 * when locked, into the bundles popup. `buy` only starts a purchase; the cell changes when the
 * purchase notification reaches `didBuy`. Gadgets that come by other ways, free or in a bundle,
 * are picked up by `showOwnedGadgets`, which compares every cell with the current case.
 */
#include "game/screens/ContentEquipmentShop/ContentEquipmentShop.hpp"

#include "game/config/QVAudioConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/screens/ContentBundles/BundlesData.hpp"
#include "game/screens/ContentEquipmentShop/ContentEquipmentShopStylesheet.hpp"
#include "game/screens/ContentEquipmentShop/GadgetCell.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/PadlockShaker.hpp"
#include "game/ui/ScreenHeading.hpp"
#include "game/ui/TopBar.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentEquipmentShopStylesheet;

// Filled by position in the order cardio, muscle, fat, and read through `statOf`, so the labels
// must keep that order.
constexpr PerStat<const char*> kShelfLabels{"Cardio Gadgets", "Muscle Gadgets", "Fat Loss Gadgets"};
constexpr double kCellPitch = 85;

}  // namespace

// The case is fetched once and dereferenced before the constructor ends, so there must be a
// current case when this screen is made.
ContentEquipmentShop::ContentEquipmentShop(QVContentStack& stack)
    : FullScreen(stack), currentCase_(require<CaseManager>().getCurrentCase()) {
    put(newBackground({.style = general::background::DarkOverlay()}), centerX(), centerY());
    addBackButton([this] { backButtonEvent(); });
    addCoinButton();
    insert(newScreenHeading({.style = styles::DescriptionTitle, .label = "POWER GIFTS"},
                            {.style = styles::Description, .label = "Score bonus in exercises"},
                            {.titleWidth = {}, .lineWidth = 150}));
    addShelves();
    addOfferButton();
    // Has to follow `addShelves`, which fills the list of cells walked here.
    showOwnedGadgets();
}

void ContentEquipmentShop::addShelves() {
    shelves_ = add<Group>();
    // Shelves are spaced by a share of the screen's height. On a height of 480 the pitch is 127.2,
    // so they stand at -127.2, 0 and 127.2 around the group's middle.
    const double pitch = 0.265 * screenHeight();
    double y = -pitch;
    for (const auto& [type, gadgets] : EquipmentData::getEquipmentsByType()) {
        shelves_->put(newHolder({.style = styles::Equipments, .label = kShelfLabels[statOf(type)]}),
                      0, y);
        // Starting one pitch to the left centres a shelf of three, at -85, 0 and 85. A fourth
        // gadget would go to 170 and leave the row lopsided.
        double x = -kCellPitch;
        for (const Equipment* gadget : gadgets) {
            cells_.push_back(shelves_->put(newCell(*gadget), x, y));
            x += kCellPitch;
        }
        y += pitch;
    }
    // Midway between the top bar and the banner's strip rather than at the screen's middle, where
    // the lowest shelf's buttons would lie under the banner on the shorter screens, out of reach.
    // They stay there when the player buys the ads away meanwhile. A shelf's drawing lies low in
    // its frame.
    shelves_->setPosition(centerX(), (screenTop() + topBar::kHeight + freeBottom()) / 2 - 8);
}

// The cell and its callbacks keep the gadget by reference, so it must outlive them. Whether it is
// locked is settled here once; a level gained later does not open a cell that is already built.
Ref<GadgetCell> ContentEquipmentShop::newCell(const Equipment& gadget) {
    const auto showBundlePopup = [this, &gadget](const Ref<DisplayObject>& lock) {
        moveLock(*this, lock);
        contentStack().pushContentAndStart(routes::bundlesMiniPopup, {gadget.minigameType});
    };
    return make<GadgetCell>(
        GadgetCell::Params{.gadget = gadget,
                           .locked = require<PlayerLevelManager>().getLevel() < gadget.lvlToUnlock,
                           .onBuy = [this, &gadget] { buy(gadget); },
                           .onLocked = showBundlePopup});
}

void ContentEquipmentShop::addOfferButton() {
    const auto button = newButton(
        {.id = "btOffer", .style = styles::offerButton, .labelWidth = 45, .onRelease = [this] {
             contentStack().pushContentAndStart(routes::bundlesPopup, {});
         }});
    // The middle of the button is a quarter of its width from the screen's edge, so another
    // quarter hangs outside. At a width of 60, 15 are cut off.
    put(button, screenRight() - button->width() / 4, screenTop() + topBar::kHeight + 21);
    // The clock writes its text into the button. It is created during construction, which is why
    // `onStop` can use the optional without a test.
    offerClock_.emplace([button](const std::string& label) { button->setLabel(label); });
}

void ContentEquipmentShop::showOwnedGadgets() {
    // Free gadgets go to the case before the cells are compared with it; the other way round they
    // would still be offered for sale.
    giveFreeGadgets(*currentCase_);
    for (const auto& cell : cells_) {
        if (currentCase_->hasEquipment(cell->gadget().name)) cell->showBought();
    }
}

void ContentEquipmentShop::onStart() {
    analytics().setScreenName("Power Gifts");
    showBanner();
    answerBackKey([this] { backButtonEvent(); });
    listenWhileActive(kNotificationDidBuy, [this](const QVProduct& product) { didBuy(product); });
    // A bundle's signal reaches the handler without saying which gadgets it brought, so all cells
    // are checked again. Cells already marked just get the same look once more.
    for (const Bundle& bundle : BundlesData()) {
        listenWhileActive(bundle.signal, [this] { showOwnedGadgets(); });
    }
    fadeFromBlack();
}

void ContentEquipmentShop::onStop() {
    offerClock_->stop();
}

// Real money is tested first, as the credit check matters only for products paid in credits. Too
// few credits lead to the coin shop, and the player has to tap the gadget again afterwards. The
// credit purchase plays no sound here because `didBuy` plays one.
void ContentEquipmentShop::buy(const Equipment& gadget) {
    const QVProduct* product = require<QVProducts>().getProduct(gadget.product);
    if (product->productIsIAP()) {
        require<QVAudio>().playSound(sounds::Button);
        require<QVShop>().buy(product, {.isIAP = true});
    } else if (product->canBuyProductWithCredits()) {
        require<QVShop>().buy(product);
    } else {
        require<QVAudio>().playSound(sounds::MenuIn);
        contentStack().pushContentAndStart(routes::softCurrencyShop);
    }
}

void ContentEquipmentShop::didBuy(const QVProduct& product) {
    for (const auto& cell : cells_) {
        // The notification also comes for products that are not on these shelves. Those match no
        // cell and pass without sound or change.
        if (cell->gadget().product != product.name) continue;
        require<QVAudio>().playSound(sounds::Equip);
        cell->showBought();
    }
}

void ContentEquipmentShop::backButtonEvent() {
    require<QVAudio>().playSound(sounds::MenuOut);
    goTo(routes::clientManager);
}

}  // namespace game
