/*
 * Sets up the coin shop by handing `PackShop` its rows, its texts and two functions: one reads the
 * coins in a product, the other pays for a watched video. What remains here is the response to a
 * finished purchase or video. The two differ: a purchase finishes the shop before the success
 * popup, while a video only shows its result.
 */
#include "game/screens/ContentSoftCurrencyShop/ContentSoftCurrencyShop.hpp"

#include <fmt/format.h>

#include "game/config/ProductNames.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/ui/GameSignals.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/audio/QVAudio.hpp"

namespace game {
namespace {

// Only the reward row sets the flag; the coin packs leave it at its default.
constexpr PackRow ShopData[] = {{kProductCoinPackIncentivizedReward, true},
                                {kProductCoinPack1},
                                {kProductCoinPack2},
                                {kProductCoinPack3},
                                {kProductCoinPack4}};

// Used for the payment, the profit notice and the success text, so the three cannot disagree.
constexpr double kVideoCoins = 150;

ImageStyle header() {
    return sheetIn(softCurrencyShopContentResourcesFolder, "ContentSoftCurrencyShop")
        .frame("header_yellow");
}

// `PackShop` gets this as `amountOf` and `didBuy` uses it too, so the amount announced after a
// purchase is read the same way as in the shop.
double coinsOf(const QVProduct& product) {
    return product.purchasedCreditsOfType(kCreditSoftCurrency);
}

std::string coinsText(double coins) {
    return fmt::format("{} Coins", coins);
}

/// Saved at once, as every other coin is: a crash must not take back a video that was watched.
void payForVideo() {
    require<QVCredits>().addCredits(kCreditSoftCurrency, kVideoCoins);
    // Sent after the coins are added, so a listener that looks up the balance finds the 150
    // included.
    sharedBus().notify(kProfileProfit, kVideoCoins);
}

}  // namespace

ContentSoftCurrencyShop::ContentSoftCurrencyShop(QVContentStack& stack)
    : PackShop(stack, {.header = header(),
                       .title = "Get more Coins!",
                       .icon = general::image::coinIcon,
                       .rows = ShopData,
                       .amountOf = coinsOf,
                       .payForVideo = payForVideo}) {}

void ContentSoftCurrencyShop::didBuy(const QVProduct& product) {
    require<QVAudio>().playSound(sounds::Buy);
    finish();
    showSuccess(coinsText(coinsOf(product)));
}

// Only reports. The coins of a video are added by `payForVideo`, so adding them here would pay
// twice.
void ContentSoftCurrencyShop::showResult(bool watched) {
    watched ? showSuccess(coinsText(kVideoCoins)) : showFailure();
}

}  // namespace game
