// The library's particle system, with as many deaths as births.

#include "bench/Measuring.hpp"
#include "desktop/launch/TemporaryFolder.hpp"
#include "engine/display/Stage.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/effects/particles/QVParticles.hpp"

namespace bench {
namespace {

using namespace qv;

void particleUpdate(benchmark::State& state) {
    constexpr Seconds kLifeTime = 2s;
    // Declared before the runtime, so that the folder is still there while the runtime is
    // destroyed.
    const desktop::TemporaryFolder folder;
    Runtime runtime;
    runtime.provide<Files>(shippedResources(), folder.path());
    auto& particles = require<QVParticles>();
    particles.CreateParticleType("confetti", {.imagePath = {"assets/Particles/confetti.png"},
                                              .weight = 0.02,
                                              .velocityStart = 60,
                                              .directionVariation = 360,
                                              .rotationChange = 90,
                                              .fadeOutSpeed = -0.3,
                                              .lifeTime = kLifeTime});
    particles.CreateEmitter("cannon", {.x = 160, .y = 240, .loop = true});
    // The argument is the number of particles meant to be alive, so the birth rate is that number
    // over the lifetime: 1250 with 2 s gives 625 a second.
    particles.AttachParticleType("cannon", "confetti",
                                 static_cast<double>(state.range()) / kLifeTime.count(), 1h, 0ms);
    particles.StartEmitter("cannon");
    particles.StartAutoUpdate();

    auto& frames = require<Frames>();
    // Two lifetimes pass before timing starts. Without them the first timed steps would update a
    // system that is still filling up, and the average would depend on how many iterations run.
    for (Millis time{}; time < 2 * kLifeTime; time += kStep) {
        frames.step();
    }
    for (auto _ : state) {
        frames.step();
    }
    // Reported so that the number alive at the end can be held against the argument asked for.
    state.counters["particles"] = particles.CountParticles();
    require<Stage>().clear();
}

BENCHMARK(particleUpdate)
    ->Name("Particles/update")
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Apply(inRealMillis);

}  // namespace
}  // namespace bench
