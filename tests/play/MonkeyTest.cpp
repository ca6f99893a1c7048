/*
 * Plays the game with random touches, keys, suspensions, clock jumps and relaunches, and looks for
 * damage after each event. For each event play calls act, which draws one habit by weight, and
 * then inspect, which checks the faults and the stack of screens; at intervals goHome must find a
 * way back to the home screen. The choices come from one generator seeded by seed_, so a seed
 * names a run. Actions are noted in trail_ before they happen, and fail throws with that trail.
 */
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "engine/base/Random.hpp"
#include "game/screens/ContentMinigameLauncher/WorkoutTiles.hpp"
#include "play/Veteran.hpp"
#include "support/Environment.hpp"
#include "support/PlayTest.hpp"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Plays at random. MONKEY_SEED and MONKEY_EVENTS choose the run, and MONKEY_TRACE=1 prints each
/// event before it happens, which is what is left to go by after a crash.
class MonkeyTest : public PlayTest {
protected:
    MonkeyTest() {
        using enum qv::Store;
        constexpr std::array kStores{microsoft, google, apple, amazon};
        // Consecutive seeds go through the stores in turn: seed 1 plays google, and seed 4 plays
        // microsoft. The store then stays the same for the whole run, relaunches included.
        options.seed = seed_;
        options.store = kStores[seed_ % kStores.size()];
    }

    void play() {
        constexpr int kEventsBetweenHomecomings = 400;
        const int events = fromEnvironment("MONKEY_EVENTS", 800);
        for (event_ = 1; event_ <= events; ++event_) {
            act();
            inspect();
            // The second condition makes a run of any length end at home: 800 events go home after
            // 400 and 800, 500 events after 400 and 500.
            if (event_ % kEventsBetweenHomecomings == 0 || event_ == events) goHome();
        }
        fmt::print("seed {}, {} events, by the screen on top: {}\n", seed_, events, visits_);
    }

private:
    // The weight is relative to the sum of all weights, 1083 at present, so a habit of weight 300
    // comes up in about 28 of 100 draws. A new habit makes the others rarer.
    struct Habit {
        int weight;
        void (MonkeyTest::*act)();
    };

    void act() {
        static constexpr std::array<Habit, 14> kHabits{{
            {300, &MonkeyTest::tapAButton},
            {150, &MonkeyTest::pressOn},
            {25, &MonkeyTest::tapWithBack},
            {40, &MonkeyTest::drum},
            {80, &MonkeyTest::tapAnything},
            {60, &MonkeyTest::tapAnywhere},
            {60, &MonkeyTest::swipe},
            {50, &MonkeyTest::tapTwoButtons},
            {80, &MonkeyTest::holdOrLetGo},
            {200, &MonkeyTest::pause},
            {20, &MonkeyTest::pressBack},
            {8, &MonkeyTest::goAway},
            {8, &MonkeyTest::jumpClock},
            {2, &MonkeyTest::restart},
        }};
        // Half of the time the dialog is left open, so that the other events are also tried while
        // it is up.
        if (driver().dialog() && oneIn(2)) return answerDialog();
        if (topScreen() == "QVContentLoading" && !oneIn(3)) return pause();
        int total = 0;
        for (const Habit& habit : kHabits) {
            total += habit.weight;
        }
        // Each weight is taken off the draw until nothing is left. A draw of 320 leaves 20 after
        // tapAButton and falls below zero at pressOn, which is chosen. As the draw is never above
        // the total, some habit is always reached.
        int draw = random_.between(1, total);
        for (const Habit& habit : kHabits) {
            if ((draw -= habit.weight) <= 0) return (this->*habit.act)();
        }
    }

    // What it does

    void tapAButton() { tapOn(aButton()); }
    void tapAnything() { tapOn(oneOf(driver().tree())); }
    void tapAnywhere() { tapOn(anywhere()); }

    void tapOn(const Description& target) {
        note("tap", target);
        driver().tap(target.bounds.center());
    }

    /// Along the main road, where chance alone would seldom get far.
    void pressOn() {
        const std::string top = topScreen();
        // These buttons lead on from popups and result screens. On the three screens named below
        // they are replaced by the one way that goes deeper into the game.
        std::set<std::string> ways{"GOT IT!", "OK!", "SORRY!", "bt_next_notpressed",
                                   "bt_close_notpressed"};
        if (top == "ContentHome") ways = {"PLAY"};
        if (top == "ContentClientManager") ways = {"WORKOUT"};
        if (top == "ContentMinigameLauncher") {
            const auto tile = game::tileOf(random_.pick(game::kWorkoutUnlocks).workout);
            ways = {std::string(tile.style.defaultImage)};
        }
        // If none of the ways is on the screen the list ends up empty, and oneOf falls back to a
        // random point.
        auto things = driver().tree();
        std::erase_if(things, [&](const Description& seen) { return !ways.contains(seen.value); });
        tapOn(oneOf(things));
        pause();
    }

    /// Left and right by turns, which scores in several workouts.
    void drum() {
        const int beats = random_.between(2, 12);
        note(fmt::format("drum {} beats", beats));
        // A touch may close the game, and then the rest of the beats are dropped; inspect
        // relaunches it afterwards.
        for (int beat = 0; beat < beats && !driver().closed(); ++beat) {
            tapAt(beat % 2 == 0 ? 50 : 270, 380);
            wait(100ms);
        }
    }

    void swipe() {
        const Description from = oneIn(2) ? aButton() : anywhere();
        const Description to = anywhere();
        note("drag from", from);
        note("to", to);
        drag(from.bounds.center(), to.bounds.center(), random_.between(1, 8));
    }

    /// Both fingers are lifted within one step.
    void tapTwoButtons() {
        // The two are drawn independently and may be the same button, which puts two fingers on
        // it.
        const std::array targets{aButton(), aButton()};
        note("one finger on", targets[0]);
        note("another on", targets[1]);
        for (const auto phase : {TouchPhase::began, TouchPhase::ended}) {
            driver().touch(phase, 2, targets[0].bounds.center());
            driver().touch(phase, 3, targets[1].bounds.center());
            driver().step();
        }
    }

    /// The finger is lifted in the step that brings the key.
    void tapWithBack() {
        const Description target = aButton();
        note("back, and tap", target);
        driver().touch(TouchPhase::began, 2, target.bounds.center());
        driver().step();
        driver().touch(TouchPhase::ended, 2, target.bounds.center());
        driver().back();
    }

    /// The finger stays down through whatever comes next.
    void holdOrLetGo() {
        if (held_) return letGo();
        const Description target = aButton();
        note("hold", target);
        held_ = target.bounds.center();
        driver().touch(TouchPhase::began, kHoldingFinger, *held_);
        driver().step();
    }

    void letGo() {
        if (!held_) return;
        note("let go");
        // The exchange empties held_ as it reads it, so a hold is ended once, at the point where
        // it began.
        driver().touch(TouchPhase::ended, kHoldingFinger, *std::exchange(held_, {}));
        driver().step();
    }

    void pause() {
        // One pause in twelve may last up to 3 seconds, the others half a second at most.
        const int time = random_.between(1, oneIn(12) ? 3000 : 500);
        note(fmt::format("wait {} ms", time));
        wait(Millis(time));
        // Only half of the pauses end a hold, so a held finger often lasts through several events.
        if (oneIn(2)) letGo();
    }

    void pressBack() {
        note("back");
        driver().back();
    }

    void answerDialog() {
        const Alert& alert = *driver().dialog();
        // Without a button to answer with, the back key is what is left to try.
        if (alert.buttons.empty()) return pressBack();
        const int button = random_.between(1, static_cast<int>(alert.buttons.size()));
        // The alert is a reference to the driver's own dialog, so its message is noted before the
        // answer.
        note(fmt::format("answer {} to '{}'", button, alert.message));
        driver().answer(button);
    }

    void goAway() {
        const Seconds time = aWhile();
        note(fmt::format("suspend for {} s", time.count()));
        driver().suspend();
        driver().skip(time);
        driver().resume();
    }

    void jumpClock() {
        // One jump in four sets the clock back, as a player can do on the device.
        const Seconds time = oneIn(4) ? -aWhile() : aWhile();
        note(fmt::format("skip {} s", time.count()));
        driver().skip(time);
    }

    void restart() {
        const Seconds time = aWhile();
        note(fmt::format("relaunch after {} s", time.count()));
        // The finger belonged to the launch that is ending, so it is forgotten without a touch
        // that ends it in the new one.
        held_.reset();
        // Each launch gets a seed of its own, yet one that still follows from MONKEY_SEED, so the
        // run can be repeated.
        ++options.seed;
        relaunch(time);
    }

    // What it chooses

    bool oneIn(int times) { return random_.between(1, times) == 1; }

    Seconds aWhile() {
        // The upper limit is drawn first and the time below it second. This keeps most absences
        // short, while one draw in eight may reach up to 72 hours, or 259200 seconds.
        constexpr std::array kLongest{10, 10, 100, 100, 600, 600, 3600, 72 * 3600};
        return Seconds(random_.between(1, random_.pick(kLongest)));
    }

    Description anywhere() {
        const Vec2 point{random_.uniform(0, 320), random_.uniform(0, 480)};
        // A box without size, so that its centre is the point itself and it can be tapped like
        // something drawn.
        return {.bounds = {point.x, point.y, point.x, point.y}};
    }

    /// What is drawn later is likelier, as it is less likely to lie under a popup.
    Description oneOf(const std::vector<Description>& things) {
        if (things.empty()) return anywhere();
        const int last = static_cast<int>(things.size()) - 1;
        // One time in three the choice is among the last six: with 20 things, numbers 14 to 19.
        // With fewer than six, all are in the draw.
        const int first = oneIn(3) ? std::max(last - 5, 0) : 0;
        return things[random_.between(first, last)];
    }

    Description aButton() {
        auto things = driver().tree();
        const bool orText = oneIn(4);
        std::erase_if(things, [&](const Description& seen) {
            // Texts stay in the list one time in four. Anything else stays if its name begins with
            // bt_ or ends in pressed, and either is enough.
            if (seen.kind == Description::Kind::text) return !orText;
            return !seen.value.starts_with("bt_") && !seen.value.ends_with("pressed");
        });
        return oneOf(things);
    }

    // What must hold

    void inspect() {
        // Faults are looked at before a closed game is relaunched, so that those of the old launch
        // are reported first.
        if (const auto faults = takeFaults(); !faults.empty()) fail(fmt::format("{}", faults));
        if (driver().closed()) restart();
        takeCalls();
        console.clear();

        const auto stack = screens();
        if (stack.empty() || stack.front() != "ContentBackground") fail("the background has gone");
        // A set drops duplicates, so a stack of three with the same screen twice gives a set of
        // two.
        if (std::set(stack.begin(), stack.end()).size() < stack.size()) {
            fail("a screen is open twice");
        }
        ++visits_[stack.back()];
    }

    /// By the back key, and by touches where that does nothing. At home the buttons must work.
    void goHome() {
        constexpr int kMostTries = 150;
        // A finger still held from an earlier event would otherwise stay down during the way home.
        letGo();
        for (int tries = 0; !opensSettingsFromHome(); ++tries) {
            if (tries == kMostTries) fail("there is no way home");
            const auto before = screens();
            pressBack();
            wait(600ms);
            inspect();
            // Where the back key changed nothing, even tries touch a button and odd ones anything
            // drawn, which also gets past screens that must be answered.
            if (screens() == before) tries % 2 == 0 ? tapAButton() : tapAnything();
            inspect();
            wait(600ms);
            inspect();
        }
        // The settings are open at this point; the back key closes them before the random play
        // goes on.
        wait(600ms);
        pressBack();
        wait(600ms);
        inspect();
    }

    bool opensSettingsFromHome() {
        if (screens() != std::vector<std::string>{"ContentBackground", "ContentHome"}) return false;
        if (driver().dialog()) pressBack();
        note("open the settings");
        tap("bt_options_notpressed");
        return topScreen() == "ContentSettings";
    }

    // The trail

    void note(std::string_view deed, const Description& target) {
        const Vec2 point = target.bounds.center();
        note(fmt::format("{} '{}' at {:.0f} {:.0f}", deed, target.value, point.x, point.y));
    }

    void note(std::string_view deed) {
        constexpr std::size_t kTrailLength = 30;
        trail_.push_back(fmt::format("{}: {} {}", event_, screens(), deed));
        if (traces_) fmt::print(stderr, "{}\n", trail_.back());
        if (trail_.size() > kTrailLength) trail_.pop_front();
    }

    [[noreturn]] void fail(std::string_view what) {
        // An exception leaves all the nested calls at once, where a gtest assertion would only
        // return from the function it stands in.
        throw std::runtime_error(fmt::format("seed {}, event {}: {}\n{}\nscreens: {}\ntexts: {}",
                                             seed_, event_, what, fmt::join(trail_, "\n"),
                                             screens(), texts()));
    }

    // Differs from fingers 2 and 3, which the other actions use, so that they do not end a hold.
    static constexpr int kHoldingFinger = 4;

    // Must stay above random_, as members are initialised in the order of their declaration and
    // random_ is seeded from it.
    const std::uint64_t seed_ = fromEnvironment("MONKEY_SEED", 1);
    const bool traces_ = fromEnvironment("MONKEY_TRACE", 0) != 0;
    Random random_{seed_};
    int event_ = 0;
    std::optional<Vec2> held_;
    std::deque<std::string> trail_;
    std::map<std::string, int> visits_;
};

TEST_F(MonkeyTest, NothingBreaksANewGame) {
    play();
}

TEST_F(MonkeyTest, NothingBreaksAVeteransGame) {
    makeVeteran();
    relaunch();
    play();
}

}  // namespace
}  // namespace support
