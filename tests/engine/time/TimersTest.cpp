/*
 * Checks when timers fire, on a clock that the tests move by wait() and step(). A timer lives as
 * long as its Timer object, so leaving a scope or assigning a new one ends it.
 */
#include "engine/time/Timers.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using TimersTest = support::EngineTest;

TEST_F(TimersTest, TicksAtMostOnceAStepAndDoesNotDrift) {
    // A delay of 10 ms would fit 200 times into 2 s but is held to the 120 steps, while 25 ms
    // still gets its full 2000 / 25 = 80.
    const struct {
        Millis delay;
        int repeats;
        int ticks;
    } cases[] = {{0ms, Repeat::forever, 120},
                 {10ms, Repeat::forever, 120},
                 {25ms, Repeat::forever, 80},
                 {1000ms, Repeat::forever, 2},
                 {100ms, 3, 3},
                 {2001ms, Repeat::once, 0}};
    for (const auto& [delay, repeats, expected] : cases) {
        int ticks = 0;
        const Timer timer(
            delay, [&] { ++ticks; }, repeats);
        wait(2s);
        EXPECT_EQ(ticks, expected) << delay.count();
    }
    EXPECT_EQ(require<Timers>().liveCount(), 0);
}

TEST_F(TimersTest, PausingKeepsTheTimeLeft) {
    bool fired = false;
    Timer timer(300ms, [&] { fired = true; });
    wait(100ms);
    timer.pause();
    wait(1s);
    // Pausing twice must not change the 300 - 100 = 200 ms that are left.
    timer.pause();
    timer.resume();
    wait(200ms - kStep);
    EXPECT_FALSE(fired);
    step();
    EXPECT_TRUE(fired);
    timer.resume();
    EXPECT_FALSE(timer.active());
}

TEST_F(TimersTest, ACallbackMayRestartItsOwnTimerWhichWaitsForTheNextStep) {
    std::string heard;
    Timer timer;
    // `name` is read after the assignment has replaced the timer running this callback, so the
    // captures must outlive that timer.
    const auto restart = [&, name = std::string(40, 'a')] {
        timer = Timer(0ms, [&] { heard += 'b'; });
        heard += name[0];
    };
    timer = Timer(0ms, restart, Repeat::forever);
    step();
    EXPECT_EQ(heard, "a");
    step(3);
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace engine
