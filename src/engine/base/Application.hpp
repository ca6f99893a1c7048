#pragma once

#include <string>

#include "engine/base/Event.hpp"

namespace engine {

struct SystemEvent {
    enum class Type { start, suspend, resume, exit, open };

    Type type = Type::start;
    std::string url;  ///< The link that opened the application.
};

/// The application's life as the host reports it.
class Application {
public:
    Event<const SystemEvent&> system;

    /// Listens to one type of event only.
    Connection on(SystemEvent::Type type, Action action);

    /// Sends an event. A suspend while suspended and a resume while running are dropped.
    void send(const SystemEvent& event);

    bool suspended() const { return suspended_; }

    /// Asks the host to close the application after this step.
    void requestExit() { exitRequested_ = true; }

    /// As `requestExit`, but no listener hears of the suspend or the exit.
    void exitAtOnce() { exitRequested_ = silent_ = true; }

    bool exitRequested() const { return exitRequested_; }

private:
    bool suspended_ = false;
    bool exitRequested_ = false;
    bool silent_ = false;
};

}  // namespace engine
