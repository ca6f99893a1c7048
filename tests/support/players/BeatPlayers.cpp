/*
 * Finds the next pose on the track, sets a time for the answer when a new pose takes that place,
 * and hands the pose to the subclass when the time comes. The dancer answers with a swipe spread
 * over several steps, the lifter by holding or freeing two buttons.
 */
#include "support/players/BeatPlayers.hpp"

namespace support {

using namespace engine;
using game::Side;

namespace {

constexpr double kReaction = 270;
constexpr Vec2 kSwipeStart{160, 280};
constexpr double kSwipeStep = 14;
constexpr int kSwipeSteps = 5;

const std::map<std::string_view, Vec2> kWays{{"arrow_left", {-1, 0}},
                                             {"arrow_right", {1, 0}},
                                             {"arrow_up", {0, -1}},
                                             {"arrow_down", {0, 1}}};

}  // namespace

void BeatPlayer::act() {
    // The target is drawn first, and then the poses in the order in which they arrive.
    double targetX = 0;
    // The search also picks up the target's place as it passes it, so it relies on the drawing
    // order. Poses level with the target or left of it are skipped.
    const auto next = std::ranges::find_if(sight(), [&](const Description& seen) {
        if (isTarget(seen.value)) targetX = seen.bounds.center().x;
        return isPose(seen.value) && seen.bounds.center().x > targetX + 1;
    });
    const double distance = next == sight().end() ? 0 : next->bounds.center().x - targetX;
    // The distance shrinks as a pose comes closer, so growth means that another pose is now the
    // next. In 8, 4, 60 the 60 sets the answer time; so does the first pose after an empty track,
    // which counts as 0.
    if (distance > std::exchange(distance_, distance)) {
        answerAt_ = elapsed() + Millis{kReaction + jitter(60)};
    }
    // A distance above 0 also proves that a pose was found, so `next` can be read.
    if (distance > 0 && answerAt_ && elapsed() >= *answerAt_) {
        answerAt_.reset();
        answer(next->value, tired());
    }
}

bool Dancer::isTarget(std::string_view frame) const {
    return frame.starts_with("arrow_marker");
}

bool Dancer::isPose(std::string_view frame) const {
    return kWays.contains(frame);
}

void Dancer::answer(std::string_view pose, bool wrongly) {
    swipe(wrongly ? -kWays.at(pose) : kWays.at(pose));
}

void Dancer::swipe(Vec2 way) {
    way_ = way;
    swiped_ = 0;
    press(1, kSwipeStart);
}

void Dancer::act() {
    if (isDown(1)) {
        // One move a step, 14, 28 and on to 70 points from the start; the sixth step lifts the
        // finger.
        ++swiped_ > kSwipeSteps ? release(1) : move(1, kSwipeStart + way_ * kSwipeStep * swiped_);
    }
    BeatPlayer::act();
}

void DumbbellLifter::answer(std::string_view pose, bool wrongly) {
    const bool left = pose == "silhouette2" || pose == "silhouette4";
    // Only the left arm is flipped by a wrong answer: silhouette3, which raises the right arm, is
    // then answered with both.
    hold(Side::left, left != wrongly);
    hold(Side::right, pose == "silhouette3" || pose == "silhouette4");
}

void DumbbellLifter::hold(Side side, bool down) {
    const int finger = side == Side::left ? 1 : 2;
    const auto button = find(side == Side::left ? "bt_dumbbellleft" : "bt_dumbbellright");
    if (!down) release(finger);
    if (down && button && !isDown(finger)) press(finger, button->center());
}

}  // namespace support
