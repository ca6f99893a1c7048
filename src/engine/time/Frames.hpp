#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

struct FrameEvent {
    Millis time;  ///< On the launch clock.
    std::int64_t frame = 0;
};

/// The game's fixed step. Its events are listed in the order in which a step sends them.
class Frames {
public:
    /// Input and answers from outside are delivered.
    Event<> input;

    /// The frame event. Timers and then tweens run after it.
    Event<const FrameEvent&> enterFrame;

    /// Physics, sprites and emitters move on.
    Event<> simulate;

    /// The program's last word in a step.
    Event<> exitFrame;

    /// Removed objects are released.
    Event<> release;

    void step();

    /// Runs an action at the start of the next step: how a service answers "later".
    void post(Action action) { posted_.push_back(std::move(action)); }

    /// How many steps have begun.
    std::int64_t count() const { return count_; }

private:
    std::vector<Action> posted_;
    std::int64_t count_ = 0;
};

}  // namespace engine
