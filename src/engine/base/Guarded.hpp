#pragma once

namespace engine {

/// Turns the exception being handled into the "unhandledError" event.
void reportCurrentException();

/// Runs a callback of the program's; an exception that leaves it is reported, and the game goes on.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        reportCurrentException();
    }
}

}  // namespace engine
