/*
 * Draws one place on the gym's floor and redraws it when its client changes. The constructor
 * positions the group and lays the mat once, and update() then reads the slot's case and rebuilds
 * the name plate and the button around the figure. Whether the button plays or buys follows from
 * the client and the slot's product.
 */
#include "game/screens/ContentHome/ClientSlot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/Case.hpp"
#include "game/model/CaseManager.hpp"
#include "game/screens/ContentHome/ContentHomeStylesheet.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {

namespace styles = ContentHomeStylesheet;

ClientSlot::ClientSlot(SlotData data, Action onPlay, Action onBuy)
    : data_(std::move(data)), onPlay_(std::move(onPlay)), onBuy_(std::move(onBuy)) {
    setPosition(data_.x, data_.y);
    addTatame();
    update();
}

void ClientSlot::update() {
    const auto client = require<CaseManager>().getCase(data_.slot.index);
    updateFigure(client);
    removeAndReset(holder_);
    holder_ = put(newNameHolder(client), 0, 30 * data_.scale);
    removeAndReset(button_);
    // A slot without a product gets PLAY even with no client; a slot with one shows its price
    // until a client is there.
    button_ = put(newSlotButton(client || !data_.product), 0, -340 * data_.scale);
}

void ClientSlot::stop() {
    if (character_) character_->stop();
}

void ClientSlot::addTatame() {
    // The exact comparison works because the centre slot's x is centerX() itself, with nothing
    // added.
    const bool central = data_.x == centerX();
    const double side = data_.x < centerX() ? -1 : 1;
    const auto mat =
        put(newImage(general::sheet.frame(central ? "tatame_center" : "tatame_lateral")), 0, -4);
    mat->setAnchorX(central ? 0.5 : 0.45);
    // The negative x scale mirrors the lateral image for the left slot.
    mat->setScale(side * data_.tatameScale, data_.tatameScale);
}

void ClientSlot::updateFigure(const Ref<Case>& client) {
    // The silhouette goes only when no character exists yet, so a repeated update does not restart
    // the idle animation.
    if (character_) return;
    removeAndReset(silhouette_);
    if (client) {
        character_ = add<Character>(client);
        character_->setScale(data_.scale);
        character_->startIdleAnimation();
    } else {
        silhouette_ = put(newImage(styles::silhouette));
        silhouette_->setAnchorY(1);
        silhouette_->setScale(0.9 * data_.scale);
    }
}

Ref<DisplayObject> ClientSlot::newNameHolder(const Ref<Case>& client) const {
    auto holder =
        newHolder({.style = styles::ClientName, .label = client ? client->name() : "New Client"});
    // The square root softens the difference between slots: scale 0.5 gives about 0.92 and scale
    // 0.7 about 1.09.
    holder->setScale(std::sqrt(data_.scale) * 1.3);

    const DisplayObject& plate = *holder->background();
    TextObject& label = *holder->label();
    label.translate(0, -2);
    // Its width only ever shrinks a long name: in proportion to it, short ones would be illegible.
    constexpr double kRim = 14;
    label.setScale(
        std::min(label.height() / plate.height(), (plate.width() - kRim) / label.width()));
    return holder;
}

Ref<DisplayObject> ClientSlot::newSlotButton(bool playable) const {
    auto group = make<Group>();
    if (playable) {
        group->put(newImage(styles::buttonBackground), 0, -12)->setScale(1.3 * data_.scale);
        const ButtonParams play{.style = styles::Play, .label = "PLAY", .onRelease = onPlay_};
        group->put(newButton(play), 0, -10)->setScale(1.3 * data_.scale);
    } else {
        const ButtonParams buy{
            .style = styles::Buy, .label = formatNumber(price()), .onRelease = onBuy_};
        group->put(newButton(buy))->setScale(1.5 * data_.scale);
    }
    return group;
}

double ClientSlot::price() const {
    // Called only for the buy button, where update() has found the product to be set.
    return require<QVProducts>()
        .getProduct(data_.product)
        ->chargedCreditsOfType(kCreditSoftCurrency);
}

}  // namespace game
