/*
 * Builds and tears down the engine runtime around each test, and moves its virtual clocks. launch
 * fills a new runtime in a fixed order: console and wall clock, then the files, then the settings
 * read through them, and last the fixture's own onLaunch. quit sends suspend and exit before it
 * looks for faults, so those raised while closing count too. Relaunching is quit followed by
 * launch, with the data folder and the console lines kept.
 */
#include "support/EngineTest.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/base/Application.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Faults.hpp"
#include "engine/base/Journal.hpp"
#include "engine/display/Stage.hpp"
#include "engine/native/Plugins.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace support {

using namespace engine;

void EngineTest::launch(Seconds wallTime) {
    runtime_.emplace();
    faultsTaken_ = 0;
    require<Console>().sink = [this](std::string_view line) { console.emplace_back(line); };
    runtime_->provide<WallClock, VirtualWallClock>(wallTime);
    const auto& files = runtime_->provide<Files>(shippedResources(), dataFolder.path(), disk);
    runtime_->provide<AppSettings>(*parseJson(*files.read("settings.json", Directory::resource)));
    onLaunch();
}

void EngineTest::quit() {
    require<Application>().send({SystemEvent::Type::suspend});
    require<Application>().send({SystemEvent::Type::exit});
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    if (auto* stage = findModule<Stage>()) stage->clear();
    runtime_.reset();
}

void EngineTest::relaunch(Seconds away) {
    relaunch(away, [] {});
}

void EngineTest::relaunch(const std::function<void()>& whileClosed) {
    relaunch({}, whileClosed);
}

void EngineTest::relaunch(Seconds away, const std::function<void()>& whileClosed) {
    // Read before quit, which destroys the runtime that holds the clock.
    const Seconds back = wallTime() + away;
    quit();
    whileClosed();
    launch(back);
}

void EngineTest::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        require<Frames>().step();
    }
}

void EngineTest::wait(Millis time) {
    const Millis end = launchTime() + time;
    // Time moves by whole steps, so the wait may end later than asked.
    while (!hasReached(launchTime(), end)) {
        step();
    }
}

void EngineTest::skip(Seconds time) {
    dynamic_cast<VirtualWallClock&>(require<WallClock>()).skip(time);
}

std::vector<std::string> EngineTest::takeFaults() {
    const auto& all = require<Faults>().all();
    // With 2 faults taken and 5 in the list, this stores 5 and gives those at indices 2 to 4.
    const auto first = static_cast<std::ptrdiff_t>(std::exchange(faultsTaken_, all.size()));
    return {all.begin() + first, all.end()};
}

std::vector<std::string> EngineTest::takeCalls() {
    std::vector<std::string> calls;
    for (const auto& entry : require<Journal>().take()) {
        calls.push_back(entry.service + "." + entry.call);
    }
    return calls;
}

std::vector<std::string> EngineTest::takeCallsOf(std::string_view service) {
    std::vector<std::string> calls;
    // The whole journal is taken, so the calls of other services are dropped here and no later
    // call gives them.
    for (const auto& [name, call, args] : require<Journal>().take()) {
        if (name != service) continue;
        calls.push_back(args.empty() ? call : call + " " + toJsonText(args));
    }
    return calls;
}

void EngineTest::removePlugin(const char* name) {
    require<Plugins>().add(name, nullptr);
}

}  // namespace support
