/*
 * Slides a masked fill to show a percentage beside a level label, with optional sounds. An idle
 * bar starts a change at once, while a busy one stores the call in the queue. A change that
 * finishes goes through complete, which frees the bar and then runs the change's callback or,
 * without one, the oldest stored call. A level up is made of two such changes, to 100 and then to
 * 0.
 */
#include "qvlibrary/widgets/bars/LevelBar.hpp"

#include <fmt/printf.h>

#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {
namespace {

/// Takes up no room in the bar, so that the fill can slide out of sight without shifting it.
class FillGroup : public Group {
public:
    std::optional<Bounds> localBounds() const override { return std::nullopt; }

protected:
    std::optional<Bounds> boundsUnder(const Transform&) const override { return std::nullopt; }
};

Ref<DisplayObject> newPart(std::string_view part, const ImageStyle& image) {
    return requirePicture(
        fmt::format("ERROR : QVStyle : newLevelBar - Cant find level bar {}", part),
        [&] { return newImage(image); });
}

}  // namespace

LevelBar::LevelBar(const Params& params)
    : levelStringFormat_(params.levelStringFormat), minX_(params.minX), maxX_(params.maxX) {
    const auto style = getStyle(params.style, params.styleSheet, "newLevelBar");
    levelTextLabel_ = put(newText({.style = style->text, .anchorX = 1}));

    // The label is anchored at its right end, so it stops at x = 0. A background 200 wide with an
    // xOffset of 5 gets its centre at 105, which leaves its left edge at 5.
    const auto background = put(newPart("background", style->background));
    background->setPosition(background->width() / 2 + params.xOffset, params.yOffset);

    // The group shares the background's centre, so minX and maxX count from there. The mask
    // belongs to the group and stays put while the fill slides inside it.
    const auto fillGroup = put(make<FillGroup>(), background->x(), background->y());
    fill_ = fillGroup->put(newPart("fill", style->fill));
    fillGroup->setMask(loadScaledMask(style->mask));

    setAnchorChildren(true);
    setPosition(params.x.value_or(centerX()), params.y.value_or(centerY()));
    setLevelString(params.initialLevel);
    setPercentComplete({.percent = params.initialPercent, .notAnimated = true});
}

std::string LevelBar::levelString(int level) const {
    return fmt::sprintf(levelStringFormat_, level);
}

void LevelBar::setPercentComplete(Change change) {
    // The whole change is stored, so its onStart runs when its turn comes and not when it is asked
    // for.
    if (isBusy_) return addCallbackToActionBuffer([this, change] { setPercentComplete(change); });
    isBusy_ = true;
    callIfSet(change.onStart);
    cancelAllTransitions();
    stopAllTimers();

    if (change.notAnimated) {
        complete(change);
    } else {
        // From 20 to 50 the rise is 30, which at 12 ms a point takes 360 ms. A drop is negative
        // and becomes a time of 0, as does a first change, which has no earlier percentage.
        const double rise = change.percent - currentPercent_.value_or(change.percent);
        startTransition(
            "kFillTransition",
            ownTweens().to(fill_, {.x = fillXAt(change.percent),
                                   .time = change.timeFactor * std::max(rise, 0.0),
                                   .onComplete = [this, change] { complete(change); }}));
    }
    if (change.sound) {
        sounds_.push_back(change.sound);
        require<QVAudio>().playSound(change.sound, change.soundVolume);
    }
    currentPercent_ = change.percent;
}

// Puts the fill on its exact place, which is the only move that a change without animation makes.
// With minX -100 and maxX 0, 25 percent is x = -75. The busy flag must fall before the callback
// runs, or a change started there would be queued behind itself.
void LevelBar::complete(const Change& change) {
    fill_->setX(fillXAt(change.percent));
    isBusy_ = false;
    callIfSet(change.callback ? change.callback : getCallbackFromActionBuffer());
    if (change.sound) require<QVAudio>().stopSound(change.sound);
}

void LevelBar::levelUp(LevelUp change) {
    if (isBusy_) return addCallbackToActionBuffer([this, change] { levelUp(change); });
    callIfSet(change.onStart);
    const auto whenFull = [this, change] {
        if (change.sound) require<QVAudio>().playSound(change.sound, change.soundVolume);
        setLevelString(change.level);
        // The bar is free here, so this starts at once. It has no callback, so its end takes the
        // next call from the queue. The caller's callback runs right after it starts, while the
        // bar is busy again.
        setPercentComplete(0);
        callIfSet(change.callback);
    };
    setPercentComplete({.percent = 100,
                        .callback = whenFull,
                        .sound = change.barSound,
                        .soundVolume = change.barSoundVolume});
}

Action LevelBar::getCallbackFromActionBuffer() {
    if (actionBuffer_.empty()) return {};
    // The action leaves the queue before it runs, so it may add calls of its own.
    Action action = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return action;
}

void LevelBar::pause() {
    pauseAllTimers();
    pauseAllTransitions();
    for (const SoundRef sound : sounds_) {
        require<QVAudio>().pauseSound(sound);
    }
}

void LevelBar::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    for (const SoundRef sound : sounds_) {
        require<QVAudio>().resumeSound(sound);
    }
}

void LevelBar::stop() {
    stopAllTimers();
    cancelAllTransitions();
    stopAllSounds();
}

void LevelBar::stopAllSounds() {
    for (const SoundRef sound : sounds_) {
        require<QVAudio>().stopSound(sound);
    }
}

}  // namespace qv
