#pragma once

#include <string>
#include <vector>

#include "desktop/launch/Session.hpp"
#include "engine/base/Journal.hpp"
#include "engine/display/Description.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/render/Renderer.hpp"

namespace desktop {

/// The whole game with no window and no sound device, on a virtual clock. It does only what a
/// player and a phone can do, and reads only what they could see.
class Driver {
public:
    struct Stats {
        Census alive;
        int timers = 0;
        int tweens = 0;
        RenderStats frame;
        Millis drawTime{};
        Millis meanStepTime{};  ///< Since the last call.
    };

    /// Launches the game. `prepare` runs just before, when the device is ready.
    explicit Driver(const DriverOptions& options, const Action& prepare = {});

    /// Runs whole steps, at least one; what that overshoots is taken off the next wait. While the
    /// game is suspended only the wall clock moves.
    void wait(Millis time);
    void step();

    /// Moves the wall clock alone.
    void skip(Seconds time);

    /// Down, a step, up, a step.
    void tap(Vec2 point);

    /// Delivered in the next step. A suspended game is not touched.
    void touch(TouchPhase phase, int finger, Vec2 point);

    /// Presses the back key, and runs a step.
    void back();

    void suspend() { session_.suspend(); }
    void resume() { session_.resume(); }

    /// Follows a link to the game, which brings it to the front.
    void open(const std::string& url);

    /// The module names of the game's content stack, bottom first.
    std::vector<std::string> screens() const;

    /// What is visible, in drawing order: the stage, then the host's dialogs and views.
    std::vector<Description> tree() const;

    /// Null when no native dialog is open.
    const Alert* dialog() const;

    /// Presses a button of the dialog, counted from 1, and runs a step. Throws when there is none.
    void answer(int button);

    /// Draws a frame into a PNG file. Throws when that cannot be written.
    void shot(const std::filesystem::path& file) const;

    /// Draws a frame.
    Stats stats();

    /// The entries since the last call.
    std::deque<Journal::Entry> journal() const;

    const std::vector<std::string>& faults() const;

    /// Suspends and exits. The game may also do so itself.
    void quit() { session_.close(); }
    bool closed() const { return session_.closed(); }

private:
    Session session_;
    Millis overshoot_{};
    Millis timeInSteps_{};
    int timedSteps_ = 0;
};

}  // namespace desktop
