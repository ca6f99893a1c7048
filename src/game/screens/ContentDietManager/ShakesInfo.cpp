/*
 * Builds the super shakes panel and sells from it. Rows pair `ShakesData` with the client's shake
 * credits by position. For each row the daily credit is brought up to date, the product is made to
 * charge that credit, and only then is the button's first state read from it. A tap buys and reads
 * the state again.
 */
#include "game/screens/ContentDietManager/ShakesInfo.hpp"

#include <fmt/format.h>

#include "game/config/QVAudioConfig.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/screens/ContentDietManager/ContentDietManagerStylesheet.hpp"
#include "game/screens/ContentDietManager/ShakesData.hpp"
#include "game/ui/GameSignals.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentDietManagerStylesheet;

// The same name serves as the manager's key and as the credit it fills. With a maximum of one,
// days away do not pile up into several shakes.
void refill(const std::string& credit) {
    QVTrialsManager daily({.key = credit,
                           .trialsCredit = credit,
                           .trialsForUpdate = 1,
                           .maxTrials = 1,
                           .updateTime = std::chrono::days{1}});
    daily.init();
    daily.check();
}

/// Whether today's is still to be had, whatever the coins.
bool isAvailable(const QVProduct& shake) {
    // The first charge must be the daily allowance, the one `addRow` renames. Coins are left out,
    // so a player short of them still sees the buy button.
    const CreditAmount& allowance = shake.chargeCredits->front();
    return require<QVCredits>().getCredits(allowance.name) >= allowance.quantity;
}

void buy(const QVProduct& shake) {
    // A finger may have been on the button since before the case ended.
    if (!require<CaseManager>().getCurrentCase()) return;
    // The buy button is offered while the daily credit is there, so what is lacking here is
    // normally coins, and the coin shop is asked for instead.
    if (!shake.canBuyProductWithCredits()) {
        sharedBus().notify(kShowSoftCurrencyShop);
        return;
    }
    require<QVAudio>().playSound(sounds::Shake);
    require<QVShop>().buy(&shake);
}

}  // namespace

ShakesInfo::ShakesInfo(const Case& client) {
    // The panel's upper edge, measured from its middle. A box 200 high gives -100, which puts the
    // rows at -32, 2.5 and 37.
    const double top = -put(newImage(styles::sheet.frame("box_supershakes")))->height() / 2;
    put(newImage(styles::sheet.frame("options_supershakes")));
    put(newText({.style = styles::ShakesTitle, .label = "Super Shakes"}), 0, top + 20);
    put(newText({.style = styles::ShakesSubtitle, .label = "Take 1 of each per day"}), 0, top + 34);

    const auto& credits = client.config().shakeCredits;
    // The shorter list sets the number of rows, so a client with fewer credits gets fewer shakes
    // and no read past the end.
    for (std::size_t row = 0; row < std::min(ShakesData.size(), credits.size()); ++row) {
        addRow(ShakesData[row], credits[row], top + 68 + 34.5 * static_cast<double>(row));
    }
}

void ShakesInfo::addRow(const Shake& shake, const std::string& credit, double y) {
    put(newText({.style = TextStyle{kFont, 18, shake.color},
                 .label = fmt::format("{:+}", shake.bonus)}),
        -30, y);

    refill(credit);
    QVProduct& product = *require<QVProducts>().getProduct(shake.product);
    // This changes the product held by `QVProducts`, not a copy. It has to come before
    // `isAvailable` and any purchase, since both look at the credit named here.
    product.chargeCredits->front().name = credit;

    // The state is read back from the credit instead of being set to used, because `buy` may have
    // turned the tap down.
    const auto tap = [&product](const ButtonEvent& event) {
        buy(product);
        event.button->stateButton()->setState(isAvailable(product));
    };
    const double price = product.chargedCreditsOfType(kCreditSoftCurrency);
    put(newStateButton({.states = {{.state = true,
                                    .style = styles::BuyShake,
                                    .label = fmt::format("{}", price),
                                    .onRelease = tap},
                                   {.state = false, .style = styles::BoughtShake, .label = "USED"}},
                        .initialState = isAvailable(product)}),
        47, y);
}

}  // namespace game
