#pragma once

// Counting a benchmark's frames in instructions under callgrind, where real time on a busy machine
// varies too much to compare one scene with another.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAS_CALLGRIND 1
#endif

namespace bench {

/// How many times a benchmark runs its loop under valgrind, all in one go, so that the count
/// divides by it.
constexpr int kCountedFrames = 20;

inline bool underValgrind() {
#ifdef BENCH_HAS_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

/// Only what is done while one lives is counted. Under `--instr-atstart=no` what comes before it,
/// such as the touches that lead to a screen, runs uncounted and several times faster.
class CountedScope {
public:
    CountedScope() {
#ifdef BENCH_HAS_CALLGRIND
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
#endif
    }
    ~CountedScope() {
#ifdef BENCH_HAS_CALLGRIND
        CALLGRIND_STOP_INSTRUMENTATION;
#endif
    }
    CountedScope(const CountedScope&) = delete;
    CountedScope& operator=(const CountedScope&) = delete;
};

}  // namespace bench
