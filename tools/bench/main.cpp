// The benchmark's own start, so that its help says what it measures and how a slow disk is asked
// for, and a wrong FLUSH_MS is one line rather than an abort.

#include <cstdio>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/SlowFlush.hpp"

namespace bench {
namespace {

// The text is a format string, so a literal brace in it must be doubled. Its one placeholder takes
// the same wording as the error in `main`, which keeps the two in step.
void printHelp() {
    fmt::print(
        "trimtide-bench: the speed of the game, at 640x960 on the software rasteriser.\n"
        "\n"
        "  Game/firstLaunch, Game/firstFrame, Game/firstScreen\n"
        "      a first launch to its first step, a launch to its first frame, and a step with\n"
        "      its frame of the screen on which the game opens\n"
        "  Screens/..., Workouts/...\n"
        "      each screen and workout, reached by touches on a veteran's save: the real time of "
        "a\n"
        "      step with its frame, and as counters stepMs (the step alone), playMs (the longest\n"
        "      step alone once there), changeMs (the longest step with its frame on the way "
        "there)\n"
        "      and drawCalls\n"
        "  Sprites/bareGl, Sprites/bareFirstFrame, Sprites/engine\n"
        "      the same scene in direct OpenGL calls, its first frame, and through the engine\n"
        "  Particles/...\n"
        "      the particles' update\n"
        "\n"
        "Environment:\n"
        "  FLUSH_MS=N   every fsync and fdatasync sleeps N ms first, as on a disk that something\n"
        "               else keeps busy ({}; 0 unless set)\n"
        "\n"
        "Options (\"benchmark\" below is trimtide-bench):\n",
        kFlushDelayWanted);
    // A help printer of one's own replaces the library's, so its list of options has to be asked
    // for here.
    benchmark::PrintDefaultHelp();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Checked before the arguments are read, so a wrong value ends even a call for help with code
    // 2. Unset or empty gives 0 and goes on; "10ms", "-5" and "60001" give nothing and stop here.
    const auto flushDelay = bench::flushDelayAsked();
    if (!flushDelay) {
        fmt::print(stderr, "trimtide-bench: FLUSH_MS takes {}, not \"{}\"\n",
                   bench::kFlushDelayWanted, bench::flushDelayText());
        return 2;
    }
    // Takes the options it knows out of `argv` and lowers `argc`, so what the next line finds left
    // over is a mistake and ends the program with code 1.
    benchmark::Initialize(&argc, argv, bench::printHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Must come before the run, since the context is printed at the head of the report.
    benchmark::AddCustomContext("flushMs", std::to_string(flushDelay->count()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
