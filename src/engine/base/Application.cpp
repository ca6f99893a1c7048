/*
 * Passes the host's events to listeners, dropping repeated suspends and resumes, and everything
 * once `silent_` is set.
 */
#include "engine/base/Application.hpp"

namespace engine {

Connection Application::on(SystemEvent::Type type, Action action) {
    return system.listen([type, action = std::move(action)](const SystemEvent& event) {
        if (event.type == type) action();
    });
}

void Application::send(const SystemEvent& event) {
    if (silent_) return;
    const bool suspending = event.type == SystemEvent::Type::suspend;
    if (suspending || event.type == SystemEvent::Type::resume) {
        // The new state is stored before listeners run, so `suspended()` already agrees with the
        // event they receive.
        if (std::exchange(suspended_, suspending) == suspending) return;
    }
    system.emit(event);
}

}  // namespace engine
