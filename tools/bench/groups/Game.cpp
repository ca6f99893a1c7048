// The whole game, through the driver.

#include "bench/Measuring.hpp"
#include "desktop/driver/Driver.hpp"
#include "desktop/launch/TemporaryFolder.hpp"
#include "engine/base/Console.hpp"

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
/// The quit that follows, with its saves, and the removal of the folder are not timed.
void firstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            const TemporaryFolder folder;
            state.ResumeTiming();
            Driver driver = launchOn(folder);
            driver.step();
            require<Renderer>().drawOffscreen();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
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

BENCHMARK(firstLaunch)->Name("Game/firstLaunch")->Apply(inRealMillis);
BENCHMARK(firstFrame)->Name("Game/firstFrame")->Apply(inRealMillis);
BENCHMARK(firstScreen)->Name("Game/firstScreen")->Apply(inRealMillis);

}  // namespace
}  // namespace bench
