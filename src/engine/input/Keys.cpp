/*
 * Posts each key event to the frame queue under a lifetime guard, then offers it to the listeners
 * and turns an unhandled back press into an exit request.
 */
#include "engine/input/Keys.hpp"

#include "engine/base/Application.hpp"
#include "engine/time/Frames.hpp"

namespace engine {

void Keys::queue(KeyEvent event) {
    require<Frames>().post(lifetime_.guard([this, event = std::move(event)] { deliver(event); }));
}

void Keys::queueBack() {
    queue({KeyEvent::Phase::down, std::string(KeyEvent::kBack)});
    queue({KeyEvent::Phase::up, std::string(KeyEvent::kBack)});
}

void Keys::deliver(const KeyEvent& event) {
    const bool handled = overlayKey.emit(event) || key.emit(event);
    if (event.keyName != KeyEvent::kBack) return;
    if (event.phase == KeyEvent::Phase::down) {
        backPressHandled_ = handled;
    } else if (!std::exchange(backPressHandled_, false) && !handled) {
        require<Application>().requestExit();
    }
}

}  // namespace engine
