#pragma once

#include "engine/base/Event.hpp"

namespace engine {

/// Somebody else's tween. This does not keep it running, and stays harmless after its end.
struct WatchedTween {
    std::function<bool()> active;
    Action cancel;
};

/// Once this module is in the runtime, it is told of every tween, whoever starts it.
struct TweenWatch {
    Event<const WatchedTween&> started;
};

}  // namespace engine
