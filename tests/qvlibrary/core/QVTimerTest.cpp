/*
 * Runs timers on the test's clock and compares the launch times at which they ticked. The manager
 * reached through require() hands out pausable handles and can pause, resume or cancel them
 * together, while TimerControls keeps timers under ids. A pause preserves the time that was left,
 * which decides when the next tick falls. Some callbacks pause, cancel or destroy the very thing
 * that is calling them.
 */
#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/QVTimer.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class QVTimerTest : public support::LibraryTest {
protected:
    /// A callback that notes its name and the launch time in milliseconds.
    Action note(std::string name) {
        return
            [this, name] { ticks.push_back(fmt::format("{}{:.0f}", name, launchTime().count())); };
    }

    // Declared before the controls, so that it is destroyed after them and their timers.
    std::vector<std::string> ticks;
    TimerControls controls;
};

TEST_F(QVTimerTest, AResumedTimerCompletesItsIntervalThenKeepsItsBeat) {
    auto timer = require<QVPausableTimer>().newTimer(1s, note("a"), 3, {.onEnd = note("end")});
    wait(300ms);
    timer.pause();
    wait(200ms);
    // Already paused, so the 700 ms left at 300 ms stay as they are. Resumed at 800, the timer
    // ticks at 1500 and then each second, and the second resume adds nothing.
    timer.pause();
    wait(300ms);
    timer.resume();
    timer.resume();
    wait(5s);
    timer.pause();
    timer.resume();
    wait(2s);
    EXPECT_THAT(ticks, ElementsAre("a1500", "a2500", "a3500", "end3500"));
}

TEST_F(QVTimerTest, TheSpeedFactorPacesWhatIsStartedOrResumed) {
    auto& timers = require<QVPausableTimer>();
    const auto before = timers.newTimer(1s, note("before"));
    wait(200ms);
    timers.pauseAllTimers();
    // Fast halves the intervals: the 800 ms left take 400 and end at 600, and a new second takes
    // 500 and ends at 700.
    timers.speed = QVPausableTimer::FAST;
    timers.resumeAllTimers();
    const auto after = timers.newTimer(1s, note("after"));
    wait(2s);
    EXPECT_THAT(ticks, ElementsAre("before600", "after700"));
}

TEST_F(QVTimerTest, TimersResumedTogetherWithTheSameTimeLeftTickNewestFirst) {
    auto& timers = require<QVPausableTimer>();
    const auto older = timers.newTimer(1s, note("older"));
    const auto newer = timers.newTimer(1s, note("newer"));
    wait(400ms);
    timers.pauseAllTimers();
    timers.resumeAllTimers();
    wait(1s);
    EXPECT_THAT(ticks, ElementsAre("newer1000", "older1000"));
}

TEST_F(QVTimerTest, CancelAllSparesTimersThatAreOffTheList) {
    controls.startTimer(100ms, note("listed"));
    const auto spared = QVTimer::performWithDelay(100ms, note("spared"), Repeat::forever, false);
    // Passes over the timer started with false, which the manager's cancelAllTimers() then stops
    // after one tick.
    QVTimer::cancelAll();
    wait(100ms);
    require<QVPausableTimer>().cancelAllTimers();
    wait(1s);
    EXPECT_THAT(ticks, ElementsAre("spared100"));
}

TEST_F(QVTimerTest, AnIdNamesOneTimerRunningOrPaused) {
    controls.startTimer("x", 100ms, note("replaced"));
    controls.pauseTimer("x");
    controls.startTimer("x", 200ms, note("x"));
    controls.startTimer("y", 100ms, note("stopped"));
    controls.startTimer(100ms, note("a"));
    controls.pauseAllTimers();
    controls.startTimer(100ms, note("b"));
    // A paused timer can be stopped too, and an unknown id is ignored.
    controls.stopTimer("y");
    controls.stopTimer("unknown");
    wait(500ms);
    EXPECT_TRUE(controls.hasTimer("x"));
    // Paused at 0 with their full delay, a and x run from 500 and tick at 600 and 700.
    controls.resumeAllTimers();
    wait(500ms);
    EXPECT_FALSE(controls.hasTimer("x"));
    EXPECT_THAT(ticks, ElementsAre("b100", "a600", "x700"));
}

TEST_F(QVTimerTest, ACallbackMayPauseOrReplaceItsTimerOrDestroyItsOwner) {
    auto owner = std::make_unique<TimerControls>();
    owner->startTimer(
        "x", 100ms,
        [&] {
            note("x")();
            owner->pauseTimer("x");
            // On the second call, at 600 ms, the timer gives up its id to another, which destroys
            // the owner from within its own callback on the first of five runs.
            if (ticks.size() == 2)
                owner->startTimer(
                    "x", 50ms, [&] { owner.reset(); }, 5);
        },
        Repeat::forever);
    wait(500ms);
    owner->resumeTimer("x");
    wait(500ms);
    EXPECT_THAT(ticks, ElementsAre("x100", "x600"));
    EXPECT_FALSE(owner);
}

TEST_F(QVTimerTest, ACallbackSeesTheTicksBeforeItsOwnAndCancellingOnTheLastStillEnds) {
    PausableTimer timer;
    std::vector<int> seen;
    timer = require<QVPausableTimer>().newTimer(100ms,
                                                [&] {
                                                    seen.push_back(timer.counter());
                                                    // Cancelling here, on the last of two ticks, does
                                                    // not keep the end hook from being called.
                                                    if (seen.size() == 2) timer.cancel();
                                                },
                                                2, {.onEnd = note("end")});
    wait(1s);
    EXPECT_THAT(seen, ElementsAre(0, 1));
    EXPECT_EQ(timer.counter(), 2);
    EXPECT_THAT(ticks, ElementsAre("end200"));

    // A handle that goes with its owner on the last tick does not call the end.
    auto owned = std::make_unique<PausableTimer>();
    *owned = require<QVPausableTimer>().newTimer(100ms, [&] { owned.reset(); }, 1,
                                                 {.onEnd = note("gone")});
    wait(1s);
    EXPECT_FALSE(owned);
    EXPECT_THAT(ticks, ElementsAre("end200"));
}

}  // namespace
}  // namespace qv
