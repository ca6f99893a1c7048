#pragma once

#include <string>

#include "engine/base/Event.hpp"

namespace engine {

struct KeyEvent {
    enum class Phase { down, up };

    static constexpr std::string_view kBack = "back";

    Phase phase = Phase::down;
    std::string keyName;
};

/// The device's keys.
class Keys {
public:
    /// The host's dialogs and views hear a key first; what they handle, the program never hears.
    HandledEvent<const KeyEvent&> overlayKey;

    /// A back key that is released with neither its press nor its release handled closes the
    /// application.
    HandledEvent<const KeyEvent&> key;

    /// For the host: the event is delivered in the next step.
    void queue(KeyEvent event);

    /// Queues a press and a release of the back key.
    void queueBack();

private:
    void deliver(const KeyEvent& event);

    bool backPressHandled_ = false;
    Lifetime lifetime_;
};

}  // namespace engine
