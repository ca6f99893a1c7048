#pragma once

#include "game/screens/Routes.hpp"
#include "game/screens/Shops/PackShop.hpp"

namespace game {

/// Refills the current client's energy. A bought pack and the end of a video both close it. The
/// close callback runs after a purchase that failed, and once more however it closes.
class ContentEnergyShop : public PackShop {
public:
    ContentEnergyShop(QVContentStack& stack, const EnergyShopParams& params);

private:
    void didBuy(const QVProduct& product) override;
    void showResult(bool watched) override;
    void didNotBuyShown() override { callIfSet(closeCallback_); }
    void onStop() override;

    Action closeCallback_;
};

}  // namespace game
