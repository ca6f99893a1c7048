/*
 * Plays the game by running its session in fixed steps on a wall clock that moves only as told.
 * Touches and the back key are queued in the runtime's services, and tap(), back() and answer()
 * then run steps themselves, while touch() leaves that to the caller. Real time is measured around
 * steps and draws, but only to be reported by stats().
 */
#include "desktop/driver/Driver.hpp"

#include <fstream>

#include "desktop/launch/StopSignals.hpp"
#include "desktop/overlay/Dialogs.hpp"
#include "engine/base/Application.hpp"
#include "engine/base/Faults.hpp"
#include "engine/base/Random.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Keys.hpp"
#include "engine/input/Touches.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Timers.hpp"
#include "engine/time/Tweens.hpp"
#include "game/startup/GlobalContentStack.hpp"

namespace desktop {
namespace {

/// Apart from the fingers that a script numbers itself.
constexpr int kTappingFinger = std::numeric_limits<int>::max();

// Real time from a steady clock, whatever the virtual clock says.
Millis timeOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

}  // namespace

Driver::Driver(const DriverOptions& options, const Action& prepare)
    : session_(options, options.disk) {
    // The clock and the random source are in place before `prepare` and the game run, so that both
    // start from the chosen epoch and seed.
    Runtime::current().provide<WallClock, VirtualWallClock>(options.epoch);
    Runtime::current().provide<Random>(options.seed);
    callIfSet(prepare);
    session_.startGame();
}

void Driver::wait(Millis time) {
    if (!session_.running()) return skip(time);
    if (time <= 0ms) return;
    // With steps of 16 ms, say, wait(20) runs two, which is 32, and carries 12. The next wait(20)
    // is due after 8, runs one step and carries 8, so the error does not add up over many waits.
    const Millis due = time - overshoot_;
    Millis run{};
    do {
        step();
        run += kStep;
    } while (!hasReached(run, due) && !closed());
    // Closing early leaves `run` short of `due`, and the lower bound makes that no debt. Waits
    // shorter than the carried time still run a step each, and the upper bound keeps their debt
    // below one step.
    overshoot_ = std::clamp(run - due, Millis{}, kStep - Millis{0.01});
}

void Driver::step() {
    // Looked at before each step, so that a long wait need not run out first.
    if (stopSignals::heard()) session_.close();
    if (!session_.running()) return;
    timeInSteps_ += timeOf([this] { session_.step(); });
    ++timedSteps_;
}

void Driver::skip(Seconds time) {
    // The cast relies on the constructor having provided this very type as the WallClock.
    static_cast<VirtualWallClock&>(require<WallClock>()).skip(time);
    session_.idle();
}

void Driver::tap(Vec2 point) {
    // A step after each phase keeps the press and the release from reaching the game in the same
    // step.
    for (const auto phase : {TouchPhase::began, TouchPhase::ended}) {
        touch(phase, kTappingFinger, point);
        step();
    }
}

void Driver::touch(TouchPhase phase, int finger, Vec2 point) {
    if (session_.running()) require<Touches>().queue(phase, finger, point);
}

void Driver::back() {
    if (!session_.running()) return;
    require<Keys>().queueBack();
    step();
}

void Driver::open(const std::string& url) {
    // The game is brought to the front before the event is sent to it.
    resume();
    require<Application>().send({SystemEvent::Type::open, url});
}

std::vector<std::string> Driver::screens() const {
    return require<game::GlobalContentStack>().stack->moduleNames();
}

std::vector<Description> Driver::tree() const {
    const Stage& stage = require<Stage>();
    auto seen = describeVisible(stage);
    std::ranges::move(describeVisible(stage.overlay()), std::back_inserter(seen));
    return seen;
}

const Alert* Driver::dialog() const {
    return require<Dialogs>().current();
}

void Driver::answer(int button) {
    const Alert* open = dialog();
    if (!open) throw std::invalid_argument("no dialog is open");
    // The size is taken as signed, so that it compares rightly with an int.
    if (button < 1 || button > std::ssize(open->buttons)) {
        throw std::invalid_argument(fmt::format("the dialog has no button {}", button));
    }
    require<Dialogs>().answer(button);
    step();
}

void Driver::shot(const std::filesystem::path& file) const {
    const std::string png = encodePng(require<Renderer>().screenshot());
    std::ofstream out(file, std::ios::binary);
    // The flush is part of the test because a failure in the stream's destructor would go
    // unnoticed. A file that did not open fails here too.
    if (!(out << png << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

Driver::Stats Driver::stats() {
    auto& renderer = require<Renderer>();
    // Drawn before renderer.stats() is asked below. The step totals are set back to zero as they
    // are read: 3 steps in 6 ms give a mean of 2 ms, and asking again at once gives 0 / 1, not a
    // division by zero.
    const Millis drawTime = timeOf([&] { renderer.drawOffscreen(); });
    return {.alive = *Runtime::current().census(),
            .timers = require<Timers>().liveCount(),
            .tweens = require<Tweens>().liveCount(),
            .frame = renderer.stats(),
            .drawTime = drawTime,
            .meanStepTime =
                std::exchange(timeInSteps_, {}) / std::max(std::exchange(timedSteps_, 0), 1)};
}

std::deque<Journal::Entry> Driver::journal() const {
    return require<Journal>().take();
}

const std::vector<std::string>& Driver::faults() const {
    return require<Faults>().all();
}

}  // namespace desktop
