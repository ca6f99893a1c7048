/*
 * Plays a five-second countdown as a rewarded video, after a simulated download. Preparing starts
 * a timer that answers all the callers waiting for it; showing takes the held video, runs the
 * countdown view and reports whether it reached zero. With auto-caching on, the next download
 * starts as soon as a view has closed.
 */
#include "qvlibrary/ads/debug/QVDummyIncentivizedInterstitial.hpp"

#include <fmt/format.h>

#include "qvlibrary/ads/debug/DummyViews.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"

namespace qv {
namespace {

class VideoView : public DummyScreen {
public:
    VideoView() {
        insert(QVTouchLocker::newGlobalLocker());
        addBackground();
        addCloseButton();
        put(newDummyText({.text = "Dummy Interstitial Video", .fontSize = 30}), centerX(),
            centerY() - 20);
        countdown_ = put(newDummyText({.fontSize = 20}), centerX(), centerY() + 20);
    }

    // True only once the countdown has reached zero; the field starts at kSeconds, so a view that
    // was not started counts as unwatched.
    bool watched() const { return secondsLeft_ <= 0; }

private:
    static constexpr int kSeconds = 5;

    void onStart() override {
        DummyScreen::onStart();
        sharedBus().notify(kQVWillBlockUI);
        transitionFrom(*this, {.x = screenWidth(), .time = 250ms});
        countDownTo(kSeconds);
        // Five ticks, one a second, take the count from 5 through 4, 3, 2 and 1 to 0, so the
        // reward is earned after about five seconds.
        startTimer(
            1000ms, [this] { countDownTo(secondsLeft_ - 1); }, kSeconds);
    }

    void countDownTo(int seconds) {
        secondsLeft_ = seconds;
        countdown_->setText(watched() ? "Thanks for \"watching\"."
                                      : fmt::format("{} seconds left for reward", seconds));
    }

    Ref<Text> countdown_;
    int secondsLeft_ = kSeconds;
};

}  // namespace

bool QVDummyIncentivizedInterstitial::init(const Json& networkParams,
                                           const TypeCallbacks& typeCallbacks) {
    downloadDelay_ = Millis(
        asNumber(field(networkParams, "downloadDelay")).value_or(kDefaultDownloadDelay.count()));
    // Callbacks for another ad type are ignored, and init still succeeds.
    if (const auto* callbacks = std::get_if<IncentivizedCallbacks>(&typeCallbacks)) {
        video_.callbacks = *callbacks;
    }
    return true;
}

void QVDummyIncentivizedInterstitial::simulateAutoCache(AdType networkType) {
    if (networkType != AdType::incentivizedInterstitial) return;
    autoCache_ = true;
    prepareIncentivizedInterstitial({});
}

void QVDummyIncentivizedInterstitial::prepareIncentivizedInterstitial(AdAnswer answer) {
    if (const auto video = video_.held()) {
        callIfSet(answer, video);
        return;
    }
    // Only the first caller starts the timer; later ones join the same download. The test has to
    // come before the push, which makes the list non-empty.
    if (waiting_.empty()) startTimer(downloadDelay_, [this] { finishDownload(); });
    waiting_.push_back(std::move(answer));
}

void QVDummyIncentivizedInterstitial::finishDownload() {
    // The list is emptied before the answers run, so an answer that prepares again cannot change
    // the list being walked, and can start a new download if the video has been taken meanwhile.
    const auto answers = std::exchange(waiting_, {});
    video_.onLoaded(true);
    const auto video = video_.held();
    for (const AdAnswer& answer : answers) {
        callIfSet(answer, video);
    }
}

void QVDummyIncentivizedInterstitial::showIncentivizedInterstitial(const Ref<AdObject>& ad,
                                                                   RewardAnswer answer) {
    // An ad that video_ does not hand over shows nothing.
    if (!video_.take(ad, std::move(answer))) return;
    const auto view = make<VideoView>();
    view->onClosed = lifetime_.guard([this, &closed = *view] {
        // The result is read while the view still exists and copied into the timer, which runs
        // after the view's stop has unwound and so does not touch the view.
        startTimer(0ms, [this, watched = closed.watched()] {
            if (autoCache_) prepareIncentivizedInterstitial({});
            video_.onClosed(watched);
        });
    });
    view->gameObject_start();
}

}  // namespace qv
