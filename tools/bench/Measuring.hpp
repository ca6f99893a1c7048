#pragma once

#include <benchmark/benchmark.h>

#include "bench/Counting.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/render/Renderer.hpp"

namespace bench {

/// For `Apply`. Drawing runs on other threads or on the graphics card, so real time is what counts.
/// Under valgrind a benchmark runs a fixed number of times instead, once.
inline void inRealMillis(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
    if (underValgrind()) benchmark->Iterations(kCountedFrames);
}

/// Adds what the engine's last frame took to the report.
inline void countFrame(benchmark::State& state) {
    const engine::RenderStats stats = engine::require<engine::Renderer>().stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
}

}  // namespace bench
