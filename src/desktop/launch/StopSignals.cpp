#include "desktop/launch/StopSignals.hpp"

#include <csignal>

namespace desktop::stopSignals {
namespace {

volatile std::sig_atomic_t stopAsked = 0;

void note(int /*signal*/) {
    stopAsked = 1;
}

}  // namespace

void listen() {
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // No restart, so that a read of the script's next line gives up.
    action.sa_flags = 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
}

bool heard() {
    return stopAsked != 0;
}

}  // namespace desktop::stopSignals
