// A disk that something else keeps busy: with FLUSH_MS=100 in the environment, every fsync and
// fdatasync of the benchmark sleeps 100 ms before it flushes. The definitions below stand in front
// of the C library's, for the game's own files and for SQLite's alike, whichever thread flushes.

#include "bench/SlowFlush.hpp"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

namespace bench {
namespace {

using Flush = int (*)(int);

constexpr int kLongestFlushDelay = 60'000;

/// A wrong FLUSH_MS stops the program in `main` before anything flushes; should a flush come
/// first, it is not slowed.
std::chrono::milliseconds flushDelay() {
    static const std::chrono::milliseconds delay =
        flushDelayAsked().value_or(std::chrono::milliseconds{0});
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

}  // namespace

std::string flushDelayText() {
    const char* text = std::getenv("FLUSH_MS");
    return text ? text : "";
}

std::optional<std::chrono::milliseconds> flushDelayAsked() {
    const std::string text = flushDelayText();
    if (text.empty()) return std::chrono::milliseconds{0};
    int millis = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, millis);
    if (error != std::errc() || stop != end || millis < 0 || millis > kLongestFlushDelay) {
        return std::nullopt;
    }
    return std::chrono::milliseconds{millis};
}

}  // namespace bench

extern "C" int fsync(int descriptor) {
    static const bench::Flush flush = bench::next("fsync");
    return bench::slowly(flush, descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static const bench::Flush flush = bench::next("fdatasync");
    return bench::slowly(flush, descriptor);
}
