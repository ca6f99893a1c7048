/*
 * Runs single client cases against a clock the tests move, and checks their deadline, hourly diet,
 * goals, stats and reminders. A case is built from record() or taken from the manager, runs
 * between gameObject_start and gameObject_stop, and reports over the shared bus, where the tests
 * listen. skip() jumps the clock and wait() gives the timers time to tick, so many steps skip
 * first and then wait.
 */
#include "ModelTest.hpp"
#include "game/config/GameObjectNotifications.hpp"
#include "game/model/DietForecast.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace game {
namespace {

using namespace testing;

// By the numbers expected below, a day on this diet adds 10 cardio, takes 5 muscle and leaves fat
// alone.
constexpr int kVeggies = 3;

class CaseTest : public ModelTest {
protected:
    /// On the mixed diet its muscle gets there in 48 hours.
    static CaseConfig record(Seconds time = 120h) {
        // The stats stand as cardio, muscle, fat. At 5 muscle a day, 65 becomes 74.79 after 47
        // hours and 75 after 48, the first whole hour past 74.9.
        return {.goal = {.current = {10, 65, 100},
                         .time = time,
                         .finalInterval = {.muscle = Interval{74.9, 110}}},
                .name = "Ada Berg",
                .energyCredit = "kCreditEnergySlot1"};
    }

    Connection noteEnds() {
        return sharedBus().listen(kDeadlineReached, [this](bool won) { ends.push_back(won); });
    }

    std::vector<bool> ends;
};

TEST_F(CaseTest, TheClockStartsAtTheFirstStartAndTheEndIsPostedEverySecond) {
    // Doubles the configured 50 seconds, so the clock starts at 100.
    remote.values = {{"kCaseConstants", {{"kDeadlineMultiplier", 2}}}};
    std::vector<double> left;
    const auto ending = noteEnds();
    const auto updating =
        sharedBus().listen(kDeadlineUpdate, [&](Seconds time) { left.push_back(time.count()); });
    Case client(record(50s));
    skip(1h);
    client.gameObject_start();
    client.gameObject_stop();
    skip(30s);
    client.gameObject_start();
    // The hour before the first start costs nothing, but the 30 seconds spent stopped do: 100 - 30
    // = 70.
    EXPECT_THAT(left, ElementsAre(100, 70));
    EXPECT_EQ(require<QVSettings>().readNumber("caseTimekCreditEnergySlot1", 0), 70);
    EXPECT_THAT(ends, IsEmpty());

    sharedBus().notify(kPauseGameObjects);
    skip(70s);
    wait(3s);
    EXPECT_THAT(ends, IsEmpty());
    sharedBus().notify(kResumeGameObjects);
    // Long enough for two ticks a second apart, but not for a third.
    wait(2100ms);
    EXPECT_THAT(ends, ElementsAre(false, false));
    EXPECT_EQ(left.back(), 0);

    client.gameObject_stop();
    wait(2s);
    EXPECT_THAT(ends, SizeIs(2));
}

TEST_F(CaseTest, TheDietCountsWholeHoursAcrossARelaunchAndNoneAfterTheDeadline) {
    completeClients(1);
    takeOnClient()->gameObject_start();
    relaunch(10h + 59min);
    manager().getCase(1)->gameObject_start();
    // Ten whole hours count: 10 * 5 / 24 muscle and 10 * 10 / 24 fat.
    EXPECT_NEAR(manager().getCase(1)->stats().muscle, 25 + 50 / 24.0, 1e-9);
    EXPECT_NEAR(manager().getCase(1)->stats().fat, 140 + 100 / 24.0, 1e-9);

    // The 59 minutes are lost, and 111 whole hours are left of the 122.
    relaunch(1000h);
    manager().getCase(1)->gameObject_start();
    EXPECT_NEAR(manager().getCase(1)->stats().muscle, 25 + 121 * 5 / 24.0, 1e-9);
}

TEST_F(CaseTest, AnHourGoesWhollyToTheNewDietAndAClockSetBackGivesNone) {
    Case client(record());
    client.gameObject_start();
    // Going back must not move the start of the hour being counted, or the way forward would pass
    // for 48 hours of diet.
    skip(-48h);
    wait(2s);
    skip(48h + 40min);
    wait(1s);
    EXPECT_EQ(client.stats(), record().goal.current);

    client.setDietByIndex(kVeggies);
    // Completes the hour begun 40 minutes before the change of diet.
    skip(20min);
    wait(1s);
    EXPECT_EQ(client.stats(), (Stats{10 + 10 / 24.0, 65 - 5 / 24.0, 100}));
    EXPECT_THROW(client.setDietByIndex(7), std::exception);
}

TEST_F(CaseTest, AClientEndedByItsDietPostsNothingMoreWhetherStartingOrRunning) {
    for (const bool running : {false, true}) {
        Case client(record());
        client.gameObject_start();
        if (!running) client.gameObject_stop();
        ends.clear();
        const auto noting = noteEnds();
        // Ends the client from inside its own notification, so the code that posts it has to cope
        // with a client that is gone when the call returns.
        const auto ending = sharedBus().listen(kDeadlineReached, [&] { client.end(); });

        skip(500h);
        client.gameObject_start();
        wait(3s);
        EXPECT_THAT(ends, ElementsAre(true));
        // The diet stops at the goal. Run on to the deadline it would give 65 + 120 * 5 / 24 = 90.
        EXPECT_NEAR(client.stats().muscle, 75, 0.25);
        EXPECT_EQ(client.gameObject_state(), LifeState::dead);
        EXPECT_FALSE(client.hasTimer("dietTask") || client.hasTimer("deadlineTask"));
    }
}

TEST_F(CaseTest, SuccessGoesByTheWholePartOfTheStatsThatHaveAGoal) {
    CaseConfig config = record();
    config.goal.finalInterval.muscle = Interval{75, 110};
    // 74.99 counts as 74 and misses, while 110.99 counts as 110 and is still inside.
    for (const auto& [muscle, reached] :
         {std::pair{74.99, false}, {75, true}, {110.99, true}, {111, false}}) {
        config.goal.current.muscle = muscle;
        EXPECT_EQ(config.isSuccessful(), reached) << muscle;
        EXPECT_TRUE(config.goalReachedByStat(Stat::fat));
    }
}

TEST_F(CaseTest, StatsStopAtOneAndAGadgetIsOwnedOnce) {
    int updates = 0;
    const auto counting = sharedBus().listen(kCaseUpdate, [&] { ++updates; });
    Case client(record());
    client.addFat(-500);
    // Adds to the 1 at which fat stopped, so the rest of the 500 is not owed.
    client.addFat(0.5);
    EXPECT_EQ(client.stats().fat, 1.5);
    EXPECT_EQ(updates, 2);

    const Equipment& visor = *EquipmentData::getEquipmentByProduct("kProductEquipmentVisor");
    EXPECT_FALSE(client.hasEquipment("Visor"));
    client.addEquipment(visor);
    client.addEquipment(visor);
    EXPECT_TRUE(client.hasEquipment("Visor"));
    EXPECT_THAT(client.config().equipments, SizeIs(1));
}

TEST_F(CaseTest, TheForecastFindsTheFirstMomentAtWhichAllStatsAreInside) {
    const GoalIntervals all{Interval{60, 95}, Interval{75, 110}, Interval{95, 130}};
    const GoalIntervals cardioOnly{.cardio = all.cardio};
    const struct {
        Stats current;
        GoalIntervals intervals;
        std::optional<Seconds> expected;
    } cases[]{
        {{50, 80, 100}, all, std::nullopt},  // The ranges only touch.
        {{50, 90, 100}, all, 24h},
        {{60, 90, 100}, all, 0s},
        {{60, 120, 100}, all, 48h},           // Muscle comes down into its interval.
        {{50, 90, 94}, all, std::nullopt},    // Fat never moves.
        {{100, 90, 100}, all, std::nullopt},  // Cardio moves away.
        {{50, 10, 1}, cardioOnly, 24h},
        {{30, 10, 1}, cardioOnly, std::nullopt},  // Muscle would be gone first.
    };
    // From 50 cardio and 90 muscle, a day gives 60 and 85, both inside. From 80 muscle, the same
    // day ends on 75, just as muscle leaves its interval, and that does not count.
    for (const auto& [current, intervals, expected] : cases) {
        EXPECT_EQ(forecastDiet({.current = current, .finalInterval = intervals}, dietAt(kVeggies)),
                  expected)
            << current.cardio << " " << current.muscle << " " << current.fat;
    }
}

TEST_F(CaseTest, RemindsOfWhatStillLiesAhead) {
    CaseConfig config = record(30h);
    config.goal.finalInterval.muscle = Interval{75, 110};
    Case client(config);
    const auto scheduled = [&] {
        client.scheduleNotifications();
        return std::exchange(reminders, {});
    };
    EXPECT_THAT(scheduled(), IsEmpty());

    client.setDeadline();
    const Reminder completed{"CaseCompleted", "Ada Berg", 48h};
    EXPECT_THAT(scheduled(), ElementsAre(Reminder{"2HoursLeft", "Ada Berg", 28h},
                                         Reminder{"6HoursLeft", "Ada Berg", 24h},
                                         Reminder{"1DayLeft", "Ada Berg", 6h}, completed));
    skip(25h);
    // Five hours are left, so the marks at 24 and 6 hours have passed. The client was never
    // started, so its diet still needs the full 48.
    EXPECT_THAT(scheduled(), ElementsAre(Reminder{"2HoursLeft", "Ada Berg", 3h}, completed));
    skip(25h);
    EXPECT_THAT(scheduled(), ElementsAre(completed));
}

}  // namespace
}  // namespace game
