#pragma once

#include "game/screens/Shops/PackShop.hpp"

namespace game {

/// The coin shop. A bought pack closes it; after a video it stays open for the next.
class ContentSoftCurrencyShop : public PackShop {
public:
    explicit ContentSoftCurrencyShop(QVContentStack& stack);

private:
    void didBuy(const QVProduct& product) override;
    void showResult(bool watched) override;
};

}  // namespace game
