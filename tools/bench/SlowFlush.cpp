// A disk that something else keeps busy: with FLUSH_MS=100 in the environment, every fsync and
// fdatasync of the benchmark sleeps 100 ms before it flushes. The definitions below stand in front
// of the C library's, for the game's own files and for SQLite's alike, whichever thread flushes.

#include <chrono>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include "support/Environment.hpp"

namespace bench {
namespace {

using Flush = int (*)(int);

std::chrono::milliseconds flushDelay() {
    static const std::chrono::milliseconds delay = [] {
        constexpr const char* kWrong = "FLUSH_MS is a number of milliseconds, 0 or more";
        int millis = 0;
        try {
            millis = support::fromEnvironment("FLUSH_MS", 0);
        } catch (const std::logic_error&) {
            throw std::invalid_argument(kWrong);
        }
        if (millis < 0) throw std::invalid_argument(kWrong);
        return std::chrono::milliseconds{millis};
    }();
    return delay;
}

/// The C library's own flush of that name.
Flush next(const char* name) {
    auto* found = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, name));
    if (!found) throw std::runtime_error(std::string("no ") + name + " behind the slow one");
    return found;
}

int slowly(Flush flush, int descriptor) {
    std::this_thread::sleep_for(flushDelay());
    return flush(descriptor);
}

// Read before main, so that a wrong value stops the run at once, and named in the report's context.
const bool kAnnounced = [] {
    benchmark::AddCustomContext("flushMs", std::to_string(flushDelay().count()));
    return true;
}();

}  // namespace
}  // namespace bench

extern "C" int fsync(int descriptor) {
    static const bench::Flush flush = bench::next("fsync");
    return bench::slowly(flush, descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static const bench::Flush flush = bench::next("fdatasync");
    return bench::slowly(flush, descriptor);
}
