/*
 * Runs the beat from a frame listener: each tick takes one slot of the current wave, and a slot
 * may send a pose or a tick marker down the lane. Travellers wait in two queues, one for each
 * kind, until their eta; a marker then vanishes, while a pose is judged after a further delay and
 * becomes a match or a miss. The etas are points on the launch clock, so a pause has to move them.
 * The third counted miss stops the beat for good.
 */
#include "game/minigames/beat/BeatMinigame.hpp"

#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/Colors.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

// The table needs at least this many waves, or building wavesManager_ throws.
constexpr std::size_t kLoopAmount = 3;
constexpr std::size_t kMaxErrors = 3;

constexpr double kTrackHeight = 100;
constexpr double kTrackEdge = 2;
constexpr Color kTrackColor{0.16, 0.1, 0.3, 0.7};
constexpr double kTravelDistance = 340;
constexpr double kTickMarkerRadius = 5;

constexpr Vec2 kTargetInset{54, 42};  ///< From the track's top left corner.
constexpr double kErrorMarkersDrop = 46;
constexpr double kErrorMarkerSpacing = 20;

constexpr double kTallestFigure = 304;

}  // namespace

BeatMinigame::BeatMinigame(QVContentStack& stack, Workout workout, const BeatData& data,
                           SpriteSheet sheet, std::string_view target)
    : ContentMinigame(stack, workout, {.music = false, .multitouch = true}),
      data_(data),
      sheet_(std::move(sheet)),
      wavesManager_(data, kLoopAmount) {
    const Bounds band{screenLeft(), playTop(), screenRight(), playTop() + kTrackHeight};
    character_ = addCharacterOnMat({centerX(), centerY() + 162});
    // Shrinks the figure to fit between its feet and the track, but never enlarges it: 228 units
    // of room give 228 / 304 = 0.75, and 304 or more give 1.
    character_->setScale(std::min((character_->y() - band.yMax) / kTallestFigure, 1.0));
    addTrack(band);
    showTarget(target);
}

void BeatMinigame::addTrack(const Bounds& band) {
    add<Rect>(band)->setFillColor(kTrackColor);
    for (const double y : {band.yMin, band.yMax}) {
        add<Rect>(centerX(), y, band.width(), kTrackEdge)->setFillColor(Colors::White);
    }

    targetPlace_ = Vec2{band.xMin, band.yMin} + kTargetInset;
    target_ = put(make<Group>(), targetPlace_.x, targetPlace_.y);
    markersGroup_ = put(make<Group>(), targetPlace_.x, targetPlace_.y + kErrorMarkersDrop);
    markersGroup_->setVisible(false);
    // The markers stand at -20, 0 and 20. Starting one spacing to the left centres the row only
    // while there are three of them.
    for (double x = -kErrorMarkerSpacing; errorMarkers_.size() < kMaxErrors;
         x += kErrorMarkerSpacing) {
        const auto marker = newStateImage({.sheet = sheet_,
                                           .states = {{"kept", "life1"}, {"lost", "life2"}},
                                           .initialState = "kept"});
        errorMarkers_.push_back(markersGroup_->put(marker, x, 0));
    }
    lane_ = add<Group>();
}

void BeatMinigame::showTarget(std::string_view frame) {
    target_->removeChildren();
    target_->put(newImage(sheet_.frame(std::string(frame))), 0, 0);
}

void BeatMinigame::onWorkoutStart() {
    startBeat();
}

void BeatMinigame::onWorkoutStop() {
    beating_.disconnect();
}

void BeatMinigame::onPause() {
    beating_.disconnect();
    // Kept so that onResume can tell how long the pause was.
    pauseTime_ = launchTime();
}

void BeatMinigame::onResume() {
    // After the last miss the track has to stay still, even if the game is paused and resumed
    // before the end.
    if (errors_ == kMaxErrors) return;
    for (auto* travellers : {&spawnedPoses_, &spawnedTickMarkers_}) {
        for (Traveller& traveller : *travellers) {
            // Without this, whatever fell due during the pause would arrive at once. An eta of
            // 5000ms with a pause from 4000ms to 7000ms becomes 8000ms.
            traveller.eta += launchTime() - pauseTime_;
        }
    }
    startBeat();
}

void BeatMinigame::startBeat() {
    // Counts a full tick from now, both at the start and after a pause, so the part of a tick that
    // had passed before the pause is dropped.
    lastTime_ = launchTime();
    beating_ = require<Frames>().enterFrame.listen(
        [this](const FrameEvent& event) { enterFrameListener(event.time); });
}

void BeatMinigame::enterFrameListener(Millis now) {
    // A frame takes one slot at most, and the next tick counts from this frame. A late frame
    // therefore delays the beat instead of setting off a burst of slots.
    if (hasReached(now, lastTime_ + data_.tick)) {
        lastTime_ = now;
        takeSlot();
    }
    // A pose leaves the queue when it arrives, but the flag stays set until checkPose clears it.
    // The pose behind is thus not announced while the arrived one still waits for its check.
    if (!targetSetted_ && !spawnedPoses_.empty()) {
        targetSetted_ = true;
        setTargetPose(spawnedPoses_.front().pose);
    }

    // Looking at the front alone is enough only while etas rise along the queue. A wave with a
    // shorter transitionTime must not follow so closely that its travellers overtake those before
    // them.
    const auto isDue = [now](const std::deque<Traveller>& travellers) {
        return !travellers.empty() && hasReached(now, travellers.front().eta);
    };
    if (isDue(spawnedPoses_)) {
        // The capture calls arrive now, which takes the pose off the queue before the next frame
        // can see it again. Only the check waits, and the image stays on the target meanwhile.
        startTimer(data_.delay, [this, arrived = arrive(spawnedPoses_)] { checkPose(arrived); });
    }
    if (isDue(spawnedTickMarkers_)) arrive(spawnedTickMarkers_).image->removeSelf();
}

void BeatMinigame::takeSlot() {
    // Both are zero at first, so the first tick draws the first wave. If a wave came back empty,
    // the at() below would throw.
    if (spawnIndex_ == currentWave_.size()) {
        currentWave_ = wavesManager_.nextWave();
        spawnIndex_ = 0;
    }
    const BeatSlot& slot = currentWave_.at(spawnIndex_++);
    // A rest matches neither kind: it uses up its tick and sends nothing.
    if (slot.kind == BeatSlot::Kind::pose) spawnPose(slot);
    if (slot.kind == BeatSlot::Kind::tickMarker) spawnTickMarker(slot);
}

void BeatMinigame::spawnPose(const BeatSlot& slot) {
    const auto image = newImage(sheet_.frame(std::string(slot.pose.imageName)));
    spawnedPoses_.push_back(send(image, slot));
}

void BeatMinigame::spawnTickMarker(const BeatSlot& slot) {
    const auto dot = make<Circle>(0, 0, kTickMarkerRadius);
    dot->setFillColor(Colors::BlackTransparent);
    spawnedTickMarkers_.push_back(send(dot, slot));
}

BeatMinigame::Traveller BeatMinigame::send(const Ref<DisplayObject>& image, const BeatSlot& slot) {
    lane_->put(image, targetPlace_.x + kTravelDistance, targetPlace_.y);
    transitionTo(image, {.x = targetPlace_.x, .time = slot.transitionTime});
    // The eta uses the same duration as the transition begun just above, so the image reaches the
    // target when the traveller falls due.
    return {image, launchTime() + slot.transitionTime, slot.pose};
}

BeatMinigame::Traveller BeatMinigame::arrive(std::deque<Traveller>& travellers) {
    // Poses and markers share the one flag, so the two sounds alternate across both queues. The
    // queue must not be empty here; isDue sees to that.
    require<QVAudio>().playSound(secondTickSound_ ? sounds::DumbbellsTick2
                                                  : sounds::DumbbellsTick1);
    secondTickSound_ = !secondTickSound_;
    Traveller arrived = std::move(travellers.front());
    travellers.pop_front();
    return arrived;
}

void BeatMinigame::checkPose(const Traveller& arrived) {
    targetSetted_ = false;
    if (judge(arrived.pose)) return countMatch(arrived.image);
    arrived.image->removeSelf();
    countMiss();
}

void BeatMinigame::countMatch(const Ref<DisplayObject>& image) {
    firstCorrectHit_ = true;
    markersGroup_->setVisible(true);
    require<QVAudio>().playSound(sounds::DumbbellsPoseCorrect);
    ++points;
    const auto remove = [image] { image->removeSelf(); };
    // The image removes itself once it has grown and faded. Cancelling does the same, so that
    // cancelAllTransitions leaves no half-faded pose in the lane.
    transitionTo(image,
                 {.scale = 3, .alpha = 0, .time = 200ms, .onComplete = remove, .onCancel = remove});
}

void BeatMinigame::countMiss() {
    require<QVAudio>().playSound(sounds::DumbbellsPoseWrong);
    // Until the first match a miss is heard but costs nothing.
    if (!firstCorrectHit_) return;
    // The old count is the index, so the misses mark 0, 1 and 2 in turn.
    errorMarkers_.at(errors_++)->setImageState("lost");
    if (errors_ < kMaxErrors) return;
    // Everything is halted before onLastMiss, so an override can start its own ending on a still
    // track.
    cancelAllTransitions();
    beating_.disconnect();
    onLastMiss();
}

}  // namespace game
