// The whole game, through the driver.

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/BareScene.hpp"
#include "bench/Measuring.hpp"
#include "desktop/driver/Driver.hpp"
#include "desktop/launch/TemporaryFolder.hpp"
#include "engine/base/Console.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace bench {
namespace {

using namespace desktop;

Driver launchOn(const TemporaryFolder& folder) {
    return Driver({{.dataFolder = folder.path()}},
                  [] { require<Console>().sink = [](std::string_view) {}; });
}

void firstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        launchOn(folder).step();
    }
}

/// A launch and the first frame that it draws, which the bare scene's first frame stands beside.
/// The quit that follows, with its saves, and the removal of the folder are not timed; the step
/// and frame after the first are timed apart, as `nextFrameMs` on average.
void firstFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration next{};
    int launches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const TemporaryFolder folder;
            state.ResumeTiming();
            Driver driver = launchOn(folder);
            driver.step();
            require<Renderer>().drawOffscreen();
            state.PauseTiming();
            const auto start = Clock::now();
            driver.step();
            require<Renderer>().drawOffscreen();
            next += Clock::now() - start;
            ++launches;
        }
        state.ResumeTiming();
    }
    state.counters["nextFrameMs"] = Millis(next).count() / std::max(launches, 1);
}

/// The game's first frame and the bare program's, launch after launch in turn, so that a machine
/// whose speed changes from one minute to the next moves both alike: the median of each, `gameMs`
/// and `bareMs`, and `ratio` between them. As above, what each gives back afterwards is not timed.
void firstFrameBesideBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> game;
    std::vector<double> bare;
    for (auto _ : state) {
        {
            const auto start = Clock::now();
            BareScene scene;
            scene.draw(1);
            bare.push_back(Millis(Clock::now() - start).count());
        }
        const TemporaryFolder folder;
        const auto start = Clock::now();
        Driver driver = launchOn(folder);
        driver.step();
        require<Renderer>().drawOffscreen();
        const double took = Millis(Clock::now() - start).count();
        game.push_back(took);
        state.SetIterationTime(took / 1000);
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
        return values[values.size() / 2];
    };
    state.counters["gameMs"] = median(game);
    state.counters["bareMs"] = median(bare);
    state.counters["ratio"] = median(game) / median(bare);
}

/// A step and a frame of the screen on which the game opens.
void firstScreen(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver = launchOn(folder);
    driver.wait(10s);
    auto& renderer = require<Renderer>();
    renderer.drawOffscreen();
    {
        const CountedScope counted;
        for (auto _ : state) {
            driver.step();
            renderer.drawOffscreen();
        }
    }
    countFrame(state);
}

/// A save of the settings with a changed value, as the game makes each second of play: its time
/// on the game's thread, `saveMs` on average and `longestSaveMs` at most. A step of the game and a
/// pause come between two saves, so that the save writer has done with the last.
void settingsSave(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const TemporaryFolder folder;
    Driver driver = launchOn(folder);
    driver.wait(10s);
    auto& settings = require<qv::QVSettingsFile>();
    Clock::duration saving{};
    Clock::duration longest{};
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        driver.step();
        std::this_thread::sleep_for(20ms);
        state.ResumeTiming();
        const auto start = Clock::now();
        settings.write("benchmarkCount", ++count);
        const auto took = Clock::now() - start;
        saving += took;
        longest = std::max(longest, took);
    }
    state.counters["saveMs"] = Millis(saving).count() / static_cast<double>(count);
    state.counters["longestSaveMs"] = Millis(longest).count();
}

BENCHMARK(firstLaunch)->Name("Game/firstLaunch")->Apply(inRealMillis);
BENCHMARK(firstFrame)->Name("Game/firstFrame")->Apply(inRealMillis);
BENCHMARK(firstFrameBesideBare)
    ->Name("Game/firstFrameBesideBare")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK(firstScreen)->Name("Game/firstScreen")->Apply(inRealMillis);
BENCHMARK(settingsSave)->Name("Game/settingsSave")->Apply(inRealMillis)->Iterations(300);

}  // namespace
}  // namespace bench
