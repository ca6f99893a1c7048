#pragma once

#include <vector>

#include "game/screens/FullScreen.hpp"
#include "game/screens/Shops/OfferClock.hpp"

namespace qv {
struct QVProduct;
}

namespace game {

class Case;
class GadgetCell;
struct Equipment;

/// "POWER GIFTS": the nine gadgets for the current client, and the way to the bundles.
class ContentEquipmentShop : public FullScreen {
public:
    explicit ContentEquipmentShop(QVContentStack& stack);

private:
    void onStart() override;
    void onStop() override;

    void addShelves();
    Ref<GadgetCell> newCell(const Equipment& gadget);
    void addOfferButton();
    void showOwnedGadgets();

    void buy(const Equipment& gadget);
    void didBuy(const QVProduct& product);
    void backButtonEvent();

    Ref<Case> currentCase_;
    Ref<Group> shelves_;
    std::vector<Ref<GadgetCell>> cells_;
    std::optional<OfferClock> offerClock_;
};

}  // namespace game
