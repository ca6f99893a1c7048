#include "qvlibrary/core/QVEntity.hpp"
#include "qvlibrary/core/QVGameObject.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

const Signal<> kPause{"pause"};
const Signal<> kResume{"resume"};
const Signal<> kStop{"stop"};
const Signal<int> kScore{"score"};

/// Notes each of its hooks, then runs whatever the test has put under the hook's name.
class Probe : public QVGameObject {
public:
    Probe(std::string name, Log& log)
        : QVGameObject({.pause = kPause, .resume = kResume, .stop = kStop}),
          name_(std::move(name)),
          log_(log) {}

    std::map<std::string, Action> then;

private:
    void onStart() override { note("start"); }
    void onPause() override { note("pause"); }
    void onResume() override { note("resume"); }
    void onStop() override { note("stop"); }

    void note(const std::string& hook) {
        log_.push_back(name_ + " " + hook);
        callIfSet(then[hook]);
    }

    std::string name_;
    Log& log_;
};

void bringTo(QVGameObject& object, LifeState state) {
    if (state != LifeState::dead) object.gameObject_start();
    if (state == LifeState::paused) object.gameObject_pause();
}

class QVGameObjectTest : public support::LibraryTest {
protected:
    Log take() { return std::exchange(log, {}); }

    Log log;
    Probe parent{"parent", log};
    Probe child{"child", log};
};

TEST_F(QVGameObjectTest, ChildrenFollowInTheirOrderAndAPausedObjectResumesBeforeItStops) {
    parent.gameObject_insert(child);
    parent.gameObject_pause();
    parent.gameObject_stop();
    EXPECT_THAT(take(), IsEmpty());

    for (int life = 0; life < 2; ++life) {
        parent.gameObject_start();
        parent.gameObject_start();
        parent.gameObject_pause();
        EXPECT_THAT(take(),
                    ElementsAre("parent start", "child start", "child pause", "parent pause"));
        parent.gameObject_stop();
        EXPECT_THAT(take(),
                    ElementsAre("parent resume", "child resume", "child stop", "parent stop"));
    }
}

TEST_F(QVGameObjectTest, AnInsertedChildTakesItsParentsState) {
    using enum LifeState;
    const std::vector<std::tuple<LifeState, LifeState, Log>> cases{
        {dead, dead, {}},
        {dead, alive, {"c stop"}},
        {dead, paused, {"c resume", "c stop"}},
        {alive, dead, {"c start"}},
        {alive, alive, {}},
        {alive, paused, {"c resume"}},
        {paused, dead, {"c start", "c pause"}},
        {paused, alive, {"c pause"}},
        {paused, paused, {}},
    };
    for (const auto& [parentState, childState, expected] : cases) {
        Probe adopter("p", log);
        Probe adopted("c", log);
        bringTo(adopter, parentState);
        bringTo(adopted, childState);
        take();
        adopter.gameObject_insert(adopted, {.noAutoSync = true});
        EXPECT_EQ(adopted.gameObject_state(), childState);
        adopter.gameObject_insert(adopted);
        EXPECT_EQ(take(), expected);
    }
}

TEST_F(QVGameObjectTest, ChildrenInsertedByHooksAreStartedAndOwnOperationsWait) {
    Probe late("late", log);
    parent.then["start"] = [&] {
        parent.gameObject_insert(child);
        parent.gameObject_stop();
        log.emplace_back("hook over");
    };
    child.then["start"] = [&] { parent.gameObject_insert(late); };
    parent.gameObject_start();
    EXPECT_THAT(log, ElementsAre("parent start", "hook over", "child start", "late start",
                                 "child stop", "late stop", "parent stop"));
}

TEST_F(QVGameObjectTest, AChildHasOneParentAndKeepsItsStateWhenRemoved) {
    QVGameObject former;
    former.gameObject_insert(child);
    parent.gameObject_start();
    parent.gameObject_insert(child);
    former.gameObject_remove(child);
    child.gameObject_removeSelf();
    child.gameObject_removeSelf();
    parent.gameObject_stop();
    EXPECT_EQ(child.gameObject_state(), LifeState::alive);
    EXPECT_THAT(console, ElementsAre("WARNING : QVGameObject : remove - no such child",
                                     "WARNING : QVGameObject : removeSelf - no parent"));
}

TEST_F(QVGameObjectTest, SignalsDriveItOnlyWhileItIsStarted) {
    const int listenersBefore = Runtime::current().census()->listeners;
    parent.gameObject_start();
    for (const auto* signal : {&kResume, &kPause, &kPause, &kResume, &kPause, &kStop, &kPause}) {
        sharedBus().notify(*signal);
    }
    EXPECT_THAT(log, ElementsAre("parent start", "parent pause", "parent resume", "parent pause",
                                 "parent resume", "parent stop"));
    EXPECT_EQ(Runtime::current().census()->listeners, listenersBefore);
}

TEST_F(QVGameObjectTest, TimersAndTweensPauseWithItAndAllItHoldsEndsWithTheStop) {
    int ticks = 0;
    int score = 0;
    double x = 0;
    parent.gameObject_start();
    parent.startTimer(
        100ms, [&] { ++ticks; }, Repeat::forever);
    parent.transitionTo(
        {.tracks = {trackOf(x, 100)}, .time = 1s, .onCancel = [&] { score += 100; }});
    parent.listenUntilStop(kScore, [&](int points) { score += points; });
    auto answer = parent.guardUntilStop([&](int points) { score += points; });

    wait(250ms);
    parent.gameObject_pause();
    wait(1s);
    sharedBus().notify(kScore, 1);
    answer(2);
    parent.gameObject_resume();
    wait(250ms);
    parent.gameObject_stop();
    wait(1s);
    sharedBus().notify(kScore, 10);
    answer(20);

    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(x, 50, 0.01);
    EXPECT_EQ(score, 103);
}

TEST_F(QVGameObjectTest, ItMayBeDestroyedByAnyHookOfItsOwnOrOfAChild) {
    for (const char* hook : {"start", "pause", "resume", "stop"}) {
        for (const bool byChild : {false, true}) {
            auto doomed = std::make_unique<Probe>("doomed", log);
            Probe follower("follower", log);
            doomed->gameObject_insert(follower);
            (byChild ? follower : *doomed).then[hook] = [&] { doomed.reset(); };
            doomed->gameObject_start();
            if (doomed) doomed->gameObject_pause();
            if (doomed) doomed->gameObject_stop();
            EXPECT_FALSE(doomed);
            EXPECT_EQ(follower.gameObject_parent(), nullptr);
        }
    }
}

TEST_F(QVGameObjectTest, WorksAsAMemberFromAConstructorAndLeavesItsParentWhenDestroyed) {
    struct Owner {
        explicit Owner(QVGameObject& parent) { parent.gameObject_insert(life); }
        int starts = 0;
        QVGameObject life{{.onStart = [this] { ++starts; }}};
    };
    parent.gameObject_start();
    EXPECT_EQ(Owner(parent).starts, 1);
    parent.gameObject_stop();
}

TEST_F(QVGameObjectTest, AnEntityFollowsItsFiveSignals) {
    struct Ship : QVEntity<TransitionControls> {
        using QVEntity::QVEntity;
        void onInit() override {
            startTimer(100ms, [this] { ++shots; });
        }
        int shots = 0;
    };
    const Signal<> restart{"restart"};
    Ship ship({kPause, kResume, restart, kStop, Signal<>("exit")});
    ship.init();
    sharedBus().notify(kPause);
    wait(1s);
    EXPECT_EQ(ship.shots, 0);
    sharedBus().notify(restart);
    sharedBus().notify(kResume);
    wait(1s);
    EXPECT_EQ(ship.shots, 1);
    sharedBus().notify(kStop);
    sharedBus().notify(restart);
    EXPECT_TRUE(ship.finished());
}

}  // namespace
}  // namespace qv
