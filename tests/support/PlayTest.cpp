/*
 * Holds one driver at a time, which `launch` makes and `quit` drops, and moves the game on by
 * stepping it until a condition holds. Lookups go through the driver's tree, so a tap first waits
 * for a name there and then touches its place. Faults are told apart by a position in the driver's
 * list, which goes back to zero with each launch.
 */
#include "support/PlayTest.hpp"

#include <fmt/ranges.h>

#include "engine/base/Console.hpp"
#include "engine/time/Clocks.hpp"
#include "support/Looking.hpp"
#include "support/SlowDisk.hpp"

namespace support {

using namespace engine;

void PlayTest::launch() {
    faultsTaken_ = 0;
    driver_.emplace(options, [this] {
        require<Console>().sink = [this](std::string_view line) { console.emplace_back(line); };
        beforeLaunch();
    });
}

// Does nothing without a driver, as after a launch that threw. Faults are taken between the
// driver's quit and its reset, so those raised while quitting count too and the list still exists.
void PlayTest::quit() {
    if (!driver_) return;
    driver_->quit();
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    driver_.reset();
}

void PlayTest::relaunch(Seconds away) {
    // After a launch that was refused, the clock goes on from that launch.
    options.epoch = (driver_ ? wallTime() : options.epoch) + away;
    quit();
    launch();
}

void PlayTest::useScreen(int width, int height) {
    options.screen = {width, height};
    relaunch();
}

void PlayTest::waitUntil(const std::function<bool()>& holds, std::string_view what,
                         Millis patience) {
    // The condition comes before the time, so one that already holds costs no step, and one that
    // comes true with the last step still passes.
    for (Millis waited{}; !holds(); waited += kStep) {
        if (hasReached(waited, patience)) {
            throw std::runtime_error(
                fmt::format("waited in vain for {}\nscreens: {}\ntexts: {}\nframes: {}", what,
                            screens(), texts(), frames()));
        }
        driver().step();
    }
}

Bounds PlayTest::waitFor(std::string_view name, Millis patience) {
    waitUntil([&] { return sees(name); }, name, patience);
    return findAll(name).back();
}

void PlayTest::waitForScreen(std::string_view screen, Millis opening) {
    waitUntil([&] { return topScreen() == screen; }, screen);
    wait(opening);
}

void PlayTest::tap(std::string_view name) {
    driver().tap(waitFor(name).center());
}

void PlayTest::drag(Vec2 from, Vec2 to, int moves) {
    const auto touch = [this](TouchPhase phase, Vec2 point) {
        driver().touch(phase, 1, point);
        driver().step();
    };
    touch(TouchPhase::began, from);
    // With five moves from x 0 to 100 the finger goes to 20, 40, 60, 80 and 100, so it is already
    // at the end when it lifts.
    for (int move = 1; move <= moves; ++move) {
        touch(TouchPhase::moved, from + (to - from) * move / moves);
    }
    touch(TouchPhase::ended, to);
}

std::vector<Bounds> PlayTest::findAll(std::string_view name) {
    std::vector<Bounds> places;
    for (const Description& seen : driver().tree()) {
        if (seen.kind != Description::Kind::shape && seen.value == name) {
            places.push_back(seen.bounds);
        }
    }
    return places;
}

std::string PlayTest::topScreen() {
    const auto all = screens();
    return all.empty() ? "" : all.back();
}

void PlayTest::screenshot(const std::string& name) {
    saveScreenshot(name);
}

std::vector<std::string> PlayTest::takeFaults() {
    const auto& all = driver().faults();
    // With three faults taken before and five now, the count becomes 5 and the fourth and fifth
    // are given.
    const auto first = static_cast<std::ptrdiff_t>(std::exchange(faultsTaken_, all.size()));
    return faultsOfTheGame({all.begin() + first, all.end()});
}

std::vector<std::string> PlayTest::takeCalls() {
    std::vector<std::string> calls;
    for (const auto& entry : driver().journal()) {
        calls.push_back(entry.service + "." + entry.call);
    }
    return calls;
}

std::vector<std::string> PlayTest::takeHits() {
    std::vector<std::string> hits;
    for (const auto& entry : driver().journal()) {
        if (entry.call == "sendEventHit") hits.push_back(toJsonText(entry.args));
    }
    return hits;
}

std::vector<std::string> PlayTest::visible(Description::Kind kind) {
    std::vector<std::string> values;
    for (Description& seen : driver().tree()) {
        if (seen.kind == kind) values.push_back(std::move(seen.value));
    }
    return values;
}

}  // namespace support
