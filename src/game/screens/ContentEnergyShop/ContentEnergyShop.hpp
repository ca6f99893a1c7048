#pragma once

#include "game/screens/Routes.hpp"
#include "game/screens/Shops/PackShop.hpp"

namespace game {

/// Refills the current client's energy. A bought pack and the end of a video both close it, and
/// however it closes, the close callback runs once.
class ContentEnergyShop : public PackShop {
public:
    ContentEnergyShop(QVContentStack& stack, const EnergyShopParams& params);

private:
    void didBuy(const QVProduct& product) override;
    void showResult(bool watched) override;
    void onStop() override;

    Action closeCallback_;
};

}  // namespace game
