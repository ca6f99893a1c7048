#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/contents/QVContent.hpp"
#include "qvlibrary/contents/Route.hpp"

namespace qv {
class WidgetButton;
}

namespace game {

class CreditButton;
class ExperienceBar;

/// What the full screens and the workouts share: they come and go behind black, and have the same
/// top bar and banner.
///
///     void ContentGym::onStart() {
///         answerBackKey([this] { goTo(routes::home); });
///         showBanner([this] { layOut(); });
///         fadeFromBlack();
///     }
class FullScreen : public QVContent {
public:
    static constexpr Millis kFadeTime = 300ms;

    /// Deactivates it and fades to black, under which it leaves the stack, and with it any popup
    /// that is still open. Then `callback` runs. Only the first call counts.
    void finish(Action callback, Millis fadeTime = kFadeTime);

    /// Finishes, and starts the next screen.
    void goTo(ContentConfig next, Millis fadeTime = kFadeTime);

protected:
    explicit FullScreen(QVContentStack& stack);

    /// Touches and the back key do nothing until the fade has ended. The ad of a screen with a
    /// banner shows then, and `onVisible` runs; neither happens when the screen is leaving already.
    void fadeFromBlack(Action onVisible = {}, Millis fadeTime = kFadeTime);

    /// Lays the banner's strip over the children so far; `finish` takes banner and strip away.
    /// `onFreed` runs when the player owns no-ads: at once, or at the purchase.
    void showBanner(Action onFreed = {});

    /// Takes the banner's strip away, when it has one.
    void hideBannerStrip();

    /// The lowest edge that the banner's strip leaves free.
    double freeBottom() const;

    // The top bar. The bar and the coin button start and stop with the screen.
    Ref<WidgetButton> addBackButton(Action onRelease);
    Ref<ExperienceBar> addExperienceBar();
    Ref<CreditButton> addCoinButton();

    /// What the coin button does: it opens the coin shop.
    virtual void creditButtonEvent();

private:
    bool hasBanner_ = false;
};

}  // namespace game
