/*
 * Builds one gadget's cell and switches its button between looks. The button gets all three states
 * at once, and the parameters choose between for sale and locked. Chain and padlock are laid on
 * afterwards, for locked cells only. Buying is left to the callbacks; the owner calls `showBought`
 * when the gadget belongs to the client, and nothing here leads back from that look.
 */
#include "game/screens/ContentEquipmentShop/GadgetCell.hpp"

#include <fmt/format.h>

#include "game/config/QVCreditsConfig.hpp"
#include "game/screens/ContentEquipmentShop/ContentEquipmentShopStylesheet.hpp"
#include "game/ui/StateNames.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentEquipmentShopStylesheet;

constexpr double kButtonY = 46;

/// The bought look is drawn left of its frame's middle, where its label is.
constexpr double kBoughtX = 8;

enum class GadgetLook { forSale, bought, locked, count };

constexpr StateNames<GadgetLook> kLooks{{GadgetLook::forSale, "active"},
                                        {GadgetLook::bought, "bought"},
                                        {GadgetLook::locked, "locked"}};

// Also built for locked cells, so the gadget's product must exist in every case. A store price
// that is not available leaves the label empty.
ButtonParams forSale(const Equipment& gadget, const Action& onBuy) {
    const QVProduct& product = *require<QVProducts>().getProduct(gadget.product);
    const bool inApp = product.productIsIAP();
    return {.state = kLooks[GadgetLook::forSale],
            .style = inApp ? general::button::BuyIAP : general::button::BuyWithCredits,
            .label = inApp ? require<QVShop>().getLocalizedIAPPrice(product).value_or("")
                           : fmt::format("{}", product.chargedCreditsOfType(kCreditSoftCurrency)),
            .onRelease = onBuy};
}

}  // namespace

GadgetCell::GadgetCell(const Params& params) : gadget_(params.gadget) {
    put(newImage(styles::sheet.frame(gadget_.shopIcon)), 0, -15)->setScale(0.7);
    addDescription();
    const auto name = newText({.style = styles::EquipmentName, .label = gadget_.name});
    // The longest name, "Weightlifting Belt", would otherwise run over its cell's frame.
    Util::fitToWidth(*put(name, 0, 24), 80);
    addButton(params);
    // Past this point the cell is locked. In other cells `chain_` and `lock_` stay null, and
    // `showBought` relies on that.
    if (!params.locked) return;
    chain_ = put(newImage(styles::chains), 0, kButtonY + 7);
    chain_->setScale(0.65);
    lock_ = put(newImage(styles::lock), 0, kButtonY + 10);
}

void GadgetCell::addDescription() {
    constexpr double kY = 11.5;
    const auto text =
        newText({.style = styles::EquipmentDescription, .label = gadget_.description});
    // `at` throws for a key that is not in the map, so a new `descriptionIcon` needs its entry in
    // the stylesheet first.
    const auto icon = newImage(styles::descriptionIcons.at(gadget_.descriptionIcon));
    // Each part is moved by half the other's width, which centres the pair. With a text 40 wide
    // and an icon 10 wide, the text covers -25 to 15 and the icon 15 to 25.
    put(text, -icon->width() / 2, kY);
    put(icon, text->contentWidth() / 2, kY);
}

void GadgetCell::addButton(const Params& params) {
    // `lock_` is still null while this runs. The locked handler reads it through `this` at the
    // time of the tap, when the constructor has set it; capturing the Ref here would hand on a
    // null.
    button_ = newStateButton(
        {.states = {forSale(gadget_, params.onBuy),
                    {.state = kLooks[GadgetLook::bought],
                     .style = styles::Bought,
                     .label = "BOUGHT"},
                    {.state = kLooks[GadgetLook::locked],
                     .style = styles::Locked,
                     .label = fmt::format("Level {}", gadget_.lvlToUnlock),
                     .onRelease = [this, onLocked = params.onLocked] { onLocked(lock_); }}},
         .initialState = kLooks[params.locked ? GadgetLook::locked : GadgetLook::forSale]});
    put(button_, 0, kButtonY)->setScale(0.9);
}

void GadgetCell::showBought() {
    button_->setState(kLooks[GadgetLook::bought]);
    button_->setX(kBoughtX);
    // A locked gadget can become owned too, for example through a bundle. Chain and padlock are
    // made together, so testing one is enough.
    if (!lock_) return;
    chain_->setVisible(false);
    lock_->setVisible(false);
}

}  // namespace game
