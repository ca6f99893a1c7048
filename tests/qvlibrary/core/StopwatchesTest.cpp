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
    timer.stop();
    timer.resume();
    wait(1300ms);
    timer.stop();
    EXPECT_NEAR(timer.reactionTime().count(), 300, 1);
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Phase::start, Phase::goal, Phase::stop));

    timer.start();
    wait(800ms);
    timer.stop();
    wait(1s);
    EXPECT_NEAR(timer.reactionTime().count(), -200, 1);
    EXPECT_THAT(phases, ElementsAre(Phase::start, Phase::stop));

    timer.start();
    wait(7s);
    EXPECT_NEAR(timer.reactionTime().count(), 5000, 40);
}

}  // namespace
}  // namespace qv
