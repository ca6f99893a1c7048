/*
 * Sends touches and the back key through the engine's own queues, and runs one frame step after
 * each event, so that the next event meets a program that has already answered the last.
 */
#include "support/Touching.hpp"

#include "engine/input/Keys.hpp"
#include "engine/input/Touches.hpp"
#include "engine/time/Frames.hpp"

namespace support {

using namespace engine;

namespace {

void send(TouchPhase phase, int finger, Vec2 point) {
    require<Touches>().queue(phase, finger, point);
    require<Frames>().step();
}

}  // namespace

void touchDown(Vec2 point, int finger) {
    send(TouchPhase::began, finger, point);
}

void touchMove(Vec2 point, int finger) {
    send(TouchPhase::moved, finger, point);
}

void touchUp(Vec2 point, int finger) {
    send(TouchPhase::ended, finger, point);
}

void tapAt(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void tapOn(const DisplayObject& object) {
    tapAt(object.contentBounds().center());
}

void drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    // With five moves from x 0 to 100 the finger passes 20, 40, 60, 80 and 100, so it is lifted
    // where the last move left it.
    for (int move = 1; move <= moves; ++move) {
        touchMove(from + (to - from) * move / moves);
    }
    touchUp(to);
}

void pressBack() {
    require<Keys>().queueBack();
    require<Frames>().step();
}

}  // namespace support
