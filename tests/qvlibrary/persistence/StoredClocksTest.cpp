/*
 * Checks clocks and alarms that are kept in tables and run on by the wall clock while the game is
 * closed, and a manager that measures time away. A test makes a module, starts it with
 * gameObject_start, moves time and compares the clock's fraction or the names that rang. wait lets
 * the game run through the time, skip only jumps the clock, and relaunch ends the game and starts
 * it again that much later; the tests make their module anew after a relaunch.
 */
#include "engine/base/Application.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/clocks/QVRealWorldAlarms.hpp"
#include "qvlibrary/persistence/clocks/QVRealWorldClocks.hpp"
#include "qvlibrary/persistence/clocks/QVTimeManager.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QVRealWorldAlarms::AlarmSignal kRing{"ring"};

class StoredClocksTest : public support::LibraryTest {
protected:
    template <class Module>
    static Module& make(typename Module::Config config = {}) {
        return Runtime::current().provide<Module>(config);
    }

    static double fraction() {
        const auto clock = require<QVRealWorldClocks>().getClock("k").value();
        return QVRealWorldClocks::getValuesOf(clock).elapsedFraction;
    }

    void hear(const std::string& name) {
        sharedBus().add(kRing / name, [this, name] { rung.push_back(name); });
    }

    std::vector<std::string> rung;
};

TEST_F(StoredClocksTest, AClockRunsOnWhileTheGameIsClosedAndPostsUntilCleared) {
    make<QVRealWorldClocks>().gameObject_start();
    require<QVRealWorldClocks>().setClock("k", 60s);
    relaunch(30s);

    auto& clocks = make<QVRealWorldClocks>({.notificationsPrefix = {"kClocks"}});
    EXPECT_FALSE(clocks.getClock("k"));
    int posts = 0;
    const auto listening = clocks.listen("k", [&](const RealWorldClock&) { ++posts; });
    clocks.gameObject_start();
    EXPECT_NEAR(fraction(), 0.5, 1e-6);
    wait(2s);
    clocks.clearClock("k");
    // A cleared clock that still ran would add posts in these 2 s.
    wait(2s);
    EXPECT_EQ(posts, 3);
    EXPECT_THROW(clocks.pauseClock("k"), AssertionError);
}

TEST_F(StoredClocksTest, AClockThatCannotBeReadDamagesTheTableAndIsClearedAlone) {
    const Json kept = {{"startTime", 10}, {"endTime", 20.5}};
    // Damaged are a time given as text, a missing endTime, a pauseTime that is text and a clock
    // that is no record; pauseTime may be absent, as in kept.
    const std::tuple<Json, bool> cases[] = {
        {{{"startTime", 10}, {"endTime", 30}, {"pauseTime", 15}}, false},
        {{{"startTime", "10"}, {"endTime", 30}}, true},
        {{{"startTime", 10}}, true},
        {{{"startTime", 10}, {"endTime", 30}, {"pauseTime", "15"}}, true},
        {Json::array({10, 30}), true},
    };
    for (const auto& [other, damaged] : cases) {
        const Json table = {{"kept", kept}, {"other", other}};
        relaunch();
        require<QVTableToDisk>().write(table, "qvrealworldclocks.json");
        auto& clocks = make<QVRealWorldClocks>();
        clocks.gameObject_start();
        EXPECT_EQ(clocks.getClock("kept").value().toJson(), kept) << other;
        EXPECT_EQ(clocks.getClock("other").has_value(), !damaged) << other;
        // Saving leaves the unreadable clock out of the table, while the copy kept aside still
        // holds the table whole.
        clocks.saveClock();
        EXPECT_EQ(
            field(*require<QVTableToDisk>().read("qvrealworldclocks.json"), "other").is_null(),
            damaged)
            << other;
        EXPECT_EQ(takeKeptAside("qvrealworldclocks.json"),
                  damaged ? std::optional(table) : std::nullopt)
            << other;
        EXPECT_EQ(takeFaults(), faultsOfReading("QVAsyncData", "qvrealworldclocks.json", damaged))
            << other;
    }
}

TEST_F(StoredClocksTest, PausingAndScalingKeepTheFraction) {
    auto& clocks = make<QVRealWorldClocks>();
    clocks.gameObject_start();
    clocks.setClock("k", 100s);
    skip(25s);
    clocks.pauseClock("k");
    skip(1h);
    // Scaling by 2 makes 200 s of the 100 s and keeps the fraction: 50 s elapsed, 150 s to go. The
    // pause leaves no end time, hence infinity.
    clocks.scaleClock("k", 2);
    EXPECT_DOUBLE_EQ(fraction(), 0.25);
    EXPECT_TRUE(std::isinf(QVRealWorldClocks::getValuesOf(*clocks.getClock("k")).endTime.count()));
    clocks.resumeClock("k");
    // 50 s more make 100 of 200 s, a half; moving the clock 100 s later then brings it back to its
    // start.
    skip(50s);
    EXPECT_DOUBLE_EQ(fraction(), 0.5);
    clocks.translateClock("k", 100s);
    EXPECT_DOUBLE_EQ(fraction(), 0);
    // A clock of no length counts as run out, where a plain division would be by zero.
    clocks.setClock("k", 0s);
    EXPECT_EQ(fraction(), 1);
}

TEST_F(StoredClocksTest, AlarmsRingInOrderAndStayUntilCleaned) {
    auto& alarms = make<QVRealWorldAlarms>();
    alarms.gameObject_start();
    // The two alarms of 1 s ring in the order they were added, and before the 2 s alarm that was
    // added first.
    const std::pair<const char*, Seconds> wanted[] = {{"late", 2s}, {"first", 1s}, {"second", 1s}};
    for (const auto& [name, delay] : wanted) {
        hear(name);
        alarms.newAlarm(kRing / name, delay);
    }
    wait(1500ms);
    EXPECT_THAT(std::exchange(rung, {}), ElementsAre("first", "second"));

    // At 1.5 s "late" has not rung yet, so cleaning leaves it in place; only "first" goes. Of the
    // past alarms "second" alone is left to ring again, and "late" rings at 2 s.
    for (const char* name : {"first", "late"}) {
        alarms.cleanAlarmsOf(kRing / name);
    }
    for (const auto& [name, delay] : wanted) {
        alarms.notifyPastAlarmsOf(kRing / name);
    }
    wait(1s);
    EXPECT_THAT(rung, ElementsAre("second", "late"));
}

TEST_F(StoredClocksTest, AfterAHeldUpAlarmTheNextCountsFromIt) {
    auto& alarms = make<QVRealWorldAlarms>();
    alarms.gameObject_start();
    hear("next");
    alarms.newAlarm(kRing / "held", 1s);
    alarms.newAlarm(kRing / "next", 3s);
    // The clock jumps past "held", due at 1 s, with no step between. The 2 s that separate the two
    // alarms then count from there, so "next" rings at about 4 s and not at 3 s.
    skip(2s);
    alarms.cleanAlarmsOf(kRing / "held");
    wait(1100ms);
    EXPECT_THAT(rung, IsEmpty());
    wait(1s);
    EXPECT_THAT(rung, ElementsAre("next"));
}

TEST_F(StoredClocksTest, AnAlarmAddedBeforeTheStartKeepsTheStoredOnes) {
    make<QVRealWorldAlarms>().newAlarm(kRing / "missed", 10s);
    relaunch(20s);
    // Added before the start has loaded the schedule, this alarm must join the stored one, not
    // replace it.
    make<QVRealWorldAlarms>().newAlarm(kRing / "coming", 1s);
    relaunch();

    hear("missed");
    hear("coming");
    make<QVRealWorldAlarms>().gameObject_start();
    wait(1100ms);
    require<QVRealWorldAlarms>().notifyPastAlarmsOf(kRing / "missed");
    EXPECT_THAT(rung, ElementsAre("coming", "missed"));
}

TEST_F(StoredClocksTest, AnAlarmThatCannotBeReadDamagesTheScheduleAndTakesNoOtherAlarmWithIt) {
    struct Case {
        const char* stored;
        std::vector<std::string> rung;
        bool damaged;
    };
    // Times 1 and 2 are long past, so notifyPastAlarmsOf rings the readable alarms at once. An
    // alarm is unreadable with a text as time, a null in its path, an empty path or no path, and a
    // schedule that is no list gives none.
    const Case cases[] = {
        {R"([{"notification": ["ring", "kept"], "time": 1},
             {"notification": ["ring", "lost"], "time": 2.5}])",
         {"kept", "lost"},
         false},
        {R"([{"notification": ["ring", "kept"], "time": 1},
             {"notification": ["ring", "lost"], "time": "2"}])",
         {"kept"},
         true},
        {R"([{"notification": ["ring", "kept"], "time": 1},
             {"notification": ["ring", "lost", null], "time": 2}])",
         {"kept"},
         true},
        {R"([{"notification": ["ring", "kept"], "time": 1}, {"notification": [], "time": 2}])",
         {"kept"},
         true},
        {R"([{"notification": ["ring", "kept"], "time": 1}, {"time": 2}, "ring"])", {"kept"}, true},
        {R"({"alarms": [{"notification": ["ring", "kept"], "time": 1}]})", {}, true},
    };
    for (const Case& each : cases) {
        relaunch();
        require<QVTableToDisk>().write(*parseJson(each.stored), "qvrealworldalarms.json");
        rung.clear();
        hear("kept");
        hear("lost");
        auto& alarms = make<QVRealWorldAlarms>();
        alarms.gameObject_start();
        alarms.notifyPastAlarmsOf(kRing / "kept");
        alarms.notifyPastAlarmsOf(kRing / "lost");
        EXPECT_EQ(rung, each.rung) << each.stored;
        EXPECT_EQ(takeKeptAside("qvrealworldalarms.json"),
                  each.damaged ? parseJson(each.stored) : std::nullopt)
            << each.stored;
        EXPECT_EQ(takeFaults(),
                  faultsOfReading("QVRealWorldAlarms", "qvrealworldalarms.json", each.damaged))
            << each.stored;
    }
}

TEST_F(StoredClocksTest, TimeAwayIsMeasuredAndASetBackClockIsNoticedOnce) {
    std::vector<std::string> told;
    QVTimeManager manager(
        {.onTimePassed = [&](Seconds away) { told.push_back(fmt::format("{:.0f}", away.count())); },
         .onTimeTravel = [&] { told.emplace_back("travel"); }});
    manager.gameObject_start();
    step();
    EXPECT_THAT(told, IsEmpty());

    // The second jump sets the clock back an hour. The 5 s are then measured from the earlier
    // time, so the set-back is told once and not at each return.
    for (const Seconds away : {100s, -3600s, 5s}) {
        require<Application>().send({SystemEvent::Type::suspend});
        skip(away);
        require<Application>().send({SystemEvent::Type::resume});
    }
    EXPECT_THAT(told, ElementsAre("100", "travel", "5"));
}

}  // namespace
}  // namespace qv
