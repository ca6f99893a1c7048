#include "game/screens/FullScreen.hpp"

#include "engine/display/Stage.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/screens/BehindBlack.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/BannerHolder.hpp"
#include "game/ui/CreditButton.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/TopBar.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

/// The balance in the label's box of 70. That box would break a number of seven digits or more
/// in two, so such a number is set in a smaller size that keeps it on one line.
void showCoins(CreditButton& button, double balance) {
    TextObject& label = *button.label();
    const double fontSize = general::button::SoftCurrency.fontSize.value_or(label.fontSize());
    label.setFontSize(fontSize);
    button.setLabel("0");
    const double oneLine = label.height();
    button.setLabel(balance);
    for (double size = fontSize * 0.9; label.height() > oneLine && size > 1; size *= 0.9) {
        label.setFontSize(size);
    }
    button.setLabel(balance);
}

}  // namespace

FullScreen::FullScreen(QVContentStack& stack) : QVContent(stack, GameObjectNotifications) {}

void FullScreen::fadeFromBlack(Action onVisible, Millis fadeTime) {
    const auto revealed = [this, onVisible = std::move(onVisible)] {
        if (!active()) return;
        if (hasBanner_) require<BannerHolder>().showAd();
        callIfSet(onVisible);
    };
    contentStack().pushContentAndStart(
        routes::fadeFromBlack, {.fadeOutTime = fadeTime, .onFadeOut = guardUntilStop(revealed)});
}

void FullScreen::finish(Action callback, Millis fadeTime) {
    if (!active()) return;
    deactivate();

    // A finger that still holds a button would open its popup above the fade, and strand the
    // screens beneath it when the fade is over.
    require<Stage>().releaseEveryFocus();
    if (hasBanner_) require<BannerHolder>().hideAd();
    leaveBehindBlack(
        *this, fadeTime, [this] { hideBannerStrip(); }, std::move(callback));
}

void FullScreen::goTo(ContentConfig next, Millis fadeTime) {
    // The fade that calls back is on the stack, so the stack is there when the screen is not.
    finish([&stack = contentStack(), next = std::move(next)] { stack.pushContentAndStart(next); },
           fadeTime);
}

void FullScreen::hideBannerStrip() {
    if (hasBanner_) require<BannerHolder>().hideHolder(*this);
}

void FullScreen::showBanner(Action onFreed) {
    hasBanner_ = true;
    require<BannerHolder>().showHolder(*this, std::move(onFreed));
}

double FullScreen::freeBottom() const {
    return screenBottom() - (BannerHolder::adsRemoved() ? 0 : BannerHolder::kHeight);
}

Ref<WidgetButton> FullScreen::addBackButton(Action onRelease) {
    const auto [x, y] = topBar::left();
    return put(
        newButton(ButtonParams{
            .id = "btBack", .style = general::button::Back, .onRelease = std::move(onRelease)}),
        x, y);
}

Ref<ExperienceBar> FullScreen::addExperienceBar() {
    auto bar = add<ExperienceBar>();
    bar->placeInTopBar();
    gameObject_insert(*bar);
    return bar;
}

Ref<CreditButton> FullScreen::addCoinButton() {
    const auto [x, y] = topBar::right();
    put(newImage(general::image::coinHolder), x, y);
    // A popup may borrow the button, so it can outlive the screen.
    auto button = add<CreditButton>(CreditButton::Params{
        .button = {.style = general::button::SoftCurrency,
                   .x = x,
                   .y = y,
                   .labelWidth = 70,
                   .labelAlign = TextAlign::center,
                   .onRelease = Action(lifetime().guard([this] { creditButtonEvent(); }))},
        .credit = kCreditSoftCurrency,
        .labelBuilder = showCoins});
    // Fitted once, while the label is still empty: its box of 70 sets the scale.
    if (button->width() > 60) Util::fitLabel(*button, 45);
    gameObject_insert(*button);
    return button;
}

void FullScreen::creditButtonEvent() {
    if (!active()) return;
    ads().ignorePendingInterstitial();
    require<QVAudio>().playSound(sounds::MenuIn);
    contentStack().pushContentAndStart(routes::softCurrencyShop);
}

}  // namespace game
