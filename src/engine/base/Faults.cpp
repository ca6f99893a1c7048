/*
 * Keeps the first 1000 fault texts, offers raised errors to the event's listeners and prints those
 * that none of them handles.
 */
#include "engine/base/Faults.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Guarded.hpp"

namespace engine {
namespace {

/// A fault that recurs every frame must not use up the memory.
constexpr std::size_t kMostKept = 1000;

}  // namespace

void Faults::raise(const UnhandledError& error) {
    record(error.errorMessage);
    bool handled = false;
    // A listener that throws comes back here through `guarded`. While `raising_` is set, the new
    // error is recorded and printed but not emitted, or the two would call each other without end.
    if (!std::exchange(raising_, true)) {
        handled = unhandledError.emit(error);
        raising_ = false;
    }
    if (!handled) printLine("Unhandled error: {}", error.errorMessage);
}

void Faults::record(std::string text) {
    if (texts_.size() < kMostKept) texts_.push_back(std::move(text));
}

std::string currentExceptionText() {
    try {
        // Rethrowing is how the type is found out, so call this only while an exception is being
        // handled: a bare `throw` terminates the program otherwise.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

void reportCurrentException() {
    require<Faults>().raise({.errorMessage = currentExceptionText()});
}

}  // namespace engine
