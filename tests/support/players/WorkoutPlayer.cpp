/*
 * Plays a workout step by step until its result is on top or the time is up. Each step takes a new
 * view of the screen, lifts the fingers whose taps are due, lets the subclass act and then
 * advances the driver. The finger methods keep `fingers_` equal to what the driver was told.
 */
#include "support/players/WorkoutPlayer.hpp"

#include <stdexcept>

namespace support {

using namespace engine;

namespace {

constexpr Seconds kGoodStamina{40};
constexpr Seconds kBadStamina{5};
constexpr Seconds kLongestWorkout{180};
constexpr Millis kTapLength{50};

}  // namespace

WorkoutPlayer::WorkoutPlayer(desktop::Driver& driver, Skill skill)
    : driver_(driver), skill_(skill) {}

void WorkoutPlayer::play() {
    playFor(kLongestWorkout);
    if (!isOver()) throw std::runtime_error("the workout did not end");
}

void WorkoutPlayer::playFor(Millis time) {
    for (Millis played{}; played < time && !isOver(); played += kStep) {
        step();
    }
    // No finger stays down after the player is done, and one more step lets the program take in
    // the lifts.
    liftFingers(true);
    driver_.step();
}

bool WorkoutPlayer::isOver() const {
    return driver_.screens().back() == "ContentMinigameOver";
}

void WorkoutPlayer::step() {
    const std::string top = driver_.screens().back();
    if (top == "ContentTutorial") {
        driver_.tap({160, 240});
    } else if (top.starts_with("ContentMinigame")) {
        sight_ = driver_.tree();
        liftFingers(false);
        act();
        // Time counts only while a workout screen is on top, so a how-to does not use up stamina.
        elapsed_ += kStep;
    }
    driver_.step();
}

bool WorkoutPlayer::tired() const {
    return elapsed_ > (skill_ == Skill::good ? kGoodStamina : kBadStamina);
}

std::vector<Bounds> WorkoutPlayer::findAll(std::string_view name) const {
    std::vector<Bounds> places;
    for (const Description& seen : sight_) {
        // Names match by their beginning, so "rect" would also find "rect_a".
        if (seen.value.starts_with(name)) places.push_back(seen.bounds);
    }
    return places;
}

std::optional<Bounds> WorkoutPlayer::find(std::string_view name) const {
    const auto places = findAll(name);
    return places.empty() ? std::nullopt : std::optional(places.back());
}

void WorkoutPlayer::press(int finger, Vec2 point) {
    // Lifts the finger first if it is still down, so it never begins two touches in a row.
    release(finger);
    fingers_[finger] = {point};
    driver_.touch(TouchPhase::began, finger, point);
}

void WorkoutPlayer::move(int finger, Vec2 point) {
    fingers_.at(finger).point = point;
    driver_.touch(TouchPhase::moved, finger, point);
}

void WorkoutPlayer::release(int finger) {
    // For a finger that is not down, extract gives an empty handle and nothing is sent, so callers
    // need not check.
    if (const auto lifted = fingers_.extract(finger)) {
        driver_.touch(TouchPhase::ended, finger, lifted.mapped().point);
    }
}

void WorkoutPlayer::tap(int finger, Vec2 point) {
    press(finger, point);
    // The lift is left to a later step: a tap at 1000 ms ends in the first one at 1050 or after.
    fingers_[finger].liftAt = elapsed_ + kTapLength;
}

void WorkoutPlayer::liftFingers(bool all) {
    // Loops over a copy, because release takes the finger out of `fingers_` and would break the
    // loop's iterator.
    for (const auto& [id, finger] : std::map(fingers_)) {
        if (all || (finger.liftAt && elapsed_ >= *finger.liftAt)) release(id);
    }
}

}  // namespace support
