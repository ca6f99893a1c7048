/*
 * Runs the opening and closing of a modal popup. Construction leaves everything hidden; onStart
 * locks the stack, fades the screen in and then grows the box, and finish plays this backwards
 * before it pops the popup and calls back. Both directions use the same two transition names, one
 * for the fade and one for the scale, and closing_ lets only the first finish through.
 */
#include "qvlibrary/contents/popup/QVPopupFrame.hpp"

#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/popup/QVCompatibleTransition.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"

namespace qv {
namespace {

using QVCompatibleTransition::performTransition;

constexpr auto kAlphaTransition = "alphaTransition";
constexpr auto kScaleTransition = "scaleTransition";
constexpr double kShrunk = 0.001;
constexpr Millis kFadeTime = 200ms;
constexpr Millis kGrowTime = 300ms;
constexpr Millis kShrinkTime = 150ms;

}  // namespace

QVPopupFrame::QVPopupFrame(QVContentStack& stack, const PopupFrameStyle& style,
                           BackKeyWhileOpening backKeyWhileOpening)
    : QVContent(stack), backKeyWhileOpening_(backKeyWhileOpening) {
    if (style.sound) {
        require<QVAudio>().loadSoundGroup(*style.sound->soundsGroup);
        buttonSound_ = style.sound->button;
    }
    lockScreenBeneath();
    put(newBackground({.style = style.background}), centerX(), centerY());
    boxGroup_ = put(make<Group>(), centerX(), centerY());
    boxGroup_->setVisible(false);
    boxGroup_->setScale(kShrunk);
    setVisible(false);
    setAlpha(0);
}

void QVPopupFrame::finish(Action callback) {
    // A second call returns here and its callback is dropped, so two quick presses cannot run two
    // events.
    if (std::exchange(closing_, true)) return;
    deactivate();
    lockStack();
    // Used for completion and for cancellation alike, so the popup leaves the stack and the
    // callback runs even if the fade is cut short.
    const auto close = [this, callback = std::move(callback)] {
        setVisible(false);
        unlockStack();
        popOrStopSelf();
        callIfSet(callback);
    };
    // The fade waits for the box: it shrinks from 0 to 150 ms, and the screen fades from 150 to
    // 350 ms.
    performTransition(*this, *this,
                      {.alpha = 0,
                       .time = kFadeTime,
                       .delay = kShrinkTime,
                       .onComplete = close,
                       .onCancel = close},
                      kAlphaTransition);
    performTransition(*this, *boxGroup_,
                      {.xScale = kShrunk, .yScale = kShrunk, .time = kShrinkTime},
                      kScaleTransition);
}

void QVPopupFrame::playButtonSound() const {
    if (buttonSound_) require<QVAudio>().playSound(buttonSound_);
}

void QVPopupFrame::onStart() {
    closing_ = false;
    lockStack();
    setVisible(true);
    performTransition(*this, *this, {.alpha = 1, .time = kFadeTime}, kAlphaTransition);

    // Ends what onStart has locked. Uninterrupted, this comes after 500 ms: 200 of fading, then
    // 300 of growing.
    const auto opened = [this] {
        unlockStack();
        backKeyLock_.disconnect();
    };
    // The popups that hold the back key while they open end their opening also when it is cut
    // short.
    const bool locksBackKey = backKeyWhileOpening_ == BackKeyWhileOpening::locked;
    boxGroup_->setVisible(true);
    performTransition(*this, *boxGroup_,
                      {.xScale = 1,
                       .yScale = 1,
                       .time = kGrowTime,
                       .delay = kFadeTime,
                       .transition = easing::outBack,
                       .onStart = [this] { onBoxStart(); },
                       .onComplete = opened,
                       .onCancel = locksBackKey ? Action(opened) : Action{}},
                      kScaleTransition);

    if (locksBackKey) backKeyLock_ = backKey().lock(this);
    // The subclass is asked for a new entry at each start, as the previous one is held only while
    // the popup is active.
    holdWhileActive(takeBackKey());
}

}  // namespace qv
