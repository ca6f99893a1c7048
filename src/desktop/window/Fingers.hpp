#pragma once

#include <map>

#include "desktop/Prelude.hpp"
#include "engine/base/Geometry.hpp"

namespace desktop {

/// The mouse and the keyboard as fingers on the screen, each key one of its own. With multitouch
/// off, a new finger first ends the one before it.
class Fingers {
public:
    enum class Key {
        leftCorner = 2,  ///< The values are the touches' ids, after the mouse's.
        rightCorner,
        center,
        swipeLeft,
        swipeRight,
        swipeUp,
        swipeDown,
        pedal,
    };

    void pressMouse(Vec2 point);
    void moveMouse(Vec2 point);
    void releaseMouse(Vec2 point);

    void press(Key key);

    /// A swipe runs to its end all the same.
    void release(Key key);

    /// Moves the keys' fingers on. It comes before each step of the game.
    void advance();

    /// Forgets every finger: for when their touches have been cancelled.
    void forget() { down_.clear(); }

private:
    struct Finger {
        Vec2 position;
        int steps = 0;  ///< That have begun since it came down.
    };

    Vec2 startOf(Key key) const;
    Vec2 onPedals() const;
    void advance(Key key, Finger& finger);
    void begin(int id, Vec2 point);
    void move(int id, Vec2 point);
    void end(int id);

    std::map<int, Finger> down_;
    int pedalDegrees_ = 0;
};

}  // namespace desktop
