#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/driver/Driver.hpp"
#include "engine/base/Random.hpp"

namespace support {

enum class Skill { good, bad };

/// Plays one workout as a person would: by touches alone, from what is on the screen, at a human
/// pace and with a human's unsteady timing. A good player tires after 40 seconds, a bad one
/// after 5.
///
///     Runner(driver(), Skill::good).play();
class WorkoutPlayer {
public:
    WorkoutPlayer(desktop::Driver& driver, Skill skill);
    virtual ~WorkoutPlayer() = default;

    /// Waits out a fade, closes a how-to, and plays until the result screen opens. Throws when that
    /// takes more than three minutes.
    void play();

    /// Plays on for that long, or until the result screen opens.
    void playFor(engine::Millis time);

    /// For how long it has played.
    engine::Millis elapsed() const { return elapsed_; }

protected:
    /// Runs before each step for which the workout is on top.
    virtual void act() = 0;

    Skill skill() const { return skill_; }

    /// From then on it plays so as to lose.
    bool tired() const;

    /// An error of timing or aim, up to `amount` either way.
    double jitter(double amount) { return random_.uniform(-amount, amount); }

    /// What is visible in this step, in drawing order.
    const std::vector<engine::Description>& sight() const { return sight_; }

    /// The places of the frames, texts or shapes whose names start so; `find` gives the topmost.
    std::vector<engine::Bounds> findAll(std::string_view name) const;
    std::optional<engine::Bounds> find(std::string_view name) const;

    void press(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void release(int finger);
    bool isDown(int finger) const { return fingers_.contains(finger); }

    /// Presses, and lets go by itself a moment later.
    void tap(int finger, engine::Vec2 point);

private:
    struct Finger {
        engine::Vec2 point;
        std::optional<engine::Millis> liftAt;
    };

    bool isOver() const;
    void step();
    void liftFingers(bool all);

    desktop::Driver& driver_;
    Skill skill_;
    engine::Random random_{7};
    engine::Millis elapsed_{};
    std::vector<engine::Description> sight_;
    std::map<int, Finger> fingers_;
};

}  // namespace support
