/*
 * Runs a chronometer and a reaction timer on the test's clock and records the events they send.
 * The countdown reports its time each second; the reaction timer reports start, goal and stop, and
 * its result is the running time minus the goal time, negative when stopped early. Left alone, it
 * stops itself 5000 ms past the goal. Paused time counts for neither.
 */
#include "qvlibrary/core/clocks/QVChronometer.hpp"
#include "qvlibrary/core/clocks/QVReactionTimer.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class StopwatchesTest : public support::LibraryTest {};

TEST_F(StopwatchesTest, ACountdownRepeatsTimeUpUntilItIsDestroyed) {
    std::vector<std::string> seen;
    std::optional<QVChronometer> clock;
    require<ChronometerEvents>().add([&](const ChronometerEvent& event) {
        const bool timeUp = event.phase == ChronometerEvent::Phase::timeUp;
        seen.push_back(fmt::format("{:.0f}{}", event.time.count(), timeUp ? " up" : ""));
        // The counts start at 0, so this is the fourth event, and the clock is destroyed inside
        // its own notification.
        if (event.tickCount == 3) clock.reset();
    });
    clock.emplace(QVChronometer::Params{.countdown = true, .initialTime = 2s});
    clock->start();
    wait(5s);
    EXPECT_THAT(seen, ElementsAre("2", "1", "0 up", "0 up"));
}

TEST_F(StopwatchesTest, PausesDoNotCountAndBonusesDo) {
    QVChronometer clock({.countdown = true, .initialTime = 10s});
    clock.start();
    wait(500ms);
    clock.pause();
    wait(3s);
    clock.resume();
    wait(500ms);
    clock.increaseTime(5s);
    EXPECT_NEAR(clock.time().count(), 14, 0.001);
    // A bonus counts as elapsed too: 1 s of running plus 5 s, beside 10 - 1 + 5 = 14 s left.
    EXPECT_NEAR(clock.elapsedTime().count(), 6, 0.001);
}

TEST_F(StopwatchesTest, AReactionIsMeasuredFromTheGoalInRunningTime) {
    using Phase = ReactionTimerEvent::Phase;
    std::vector<Phase> phases;
    require<ReactionTimerEvents>().add([&](const auto& event) { phases.push_back(event.phase); });
    QVReactionTimer timer({.timegoal = 1000ms});

    timer.start();
    timer.pause();
    wait(2s);
    // Ignored while paused: no stop is recorded for it, and the later one gives 1300 - 1000 = 300.
    timer.stop();
    timer.resume();
    wait(1300ms);
    timer.stop();
    EXPECT_NEAR(timer.reactionTime().count(), 300, 1);
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Phase::start, Phase::goal, Phase::stop));

    timer.start();
    wait(800ms);
    timer.stop();
    // Waits past the goal at 1000 ms to show that the stop called off its event.
    wait(1s);
    EXPECT_NEAR(timer.reactionTime().count(), -200, 1);
    EXPECT_THAT(phases, ElementsAre(Phase::start, Phase::stop));

    timer.start();
    wait(7s);
    EXPECT_NEAR(timer.reactionTime().count(), 5000, 40);
}

TEST_F(StopwatchesTest, AReactionTimerIgnoresASecondStartAndAResetCancelsItsTimers) {
    using Phase = ReactionTimerEvent::Phase;
    std::vector<Phase> phases;
    require<ReactionTimerEvents>().add([&](const auto& event) { phases.push_back(event.phase); });
    QVReactionTimer timer({.timegoal = 1000ms});

    timer.start();
    wait(300ms);
    timer.start();
    timer.strikeGoal();
    wait(200ms);
    timer.stop();
    // Counted from the planned 1000 ms and not from the early strike: 300 + 200 - 1000 = -500. Had
    // the second start begun anew, it would be -800.
    EXPECT_NEAR(timer.reactionTime().count(), -500, 1);

    timer.start();
    wait(500ms);
    timer.strikeGoal();
    timer.pause();
    timer.reset();
    EXPECT_EQ(timer.state(), QVReactionTimer::State::stoped);
    EXPECT_EQ(timer.reactionTime(), 0ms);
    wait(10s);
    EXPECT_THAT(std::exchange(phases, {}),
                ElementsAre(Phase::start, Phase::goal, Phase::stop, Phase::start, Phase::goal));

    // The next pause and resume must not wake the cancelled time-out.
    timer.start();
    timer.pause();
    timer.resume();
    wait(7s);
    EXPECT_NEAR(timer.reactionTime().count(), 5000, 40);
    EXPECT_THAT(phases, ElementsAre(Phase::start, Phase::goal, Phase::stop));
}

}  // namespace
}  // namespace qv
