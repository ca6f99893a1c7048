#pragma once

#include "engine/display/DisplayObject.hpp"

/// What a player's fingers do. Each event is queued as the host would, and a step is run.
namespace support {

void touchDown(engine::Vec2 point, int finger = 1);
void touchMove(engine::Vec2 point, int finger = 1);
void touchUp(engine::Vec2 point, int finger = 1);

void tapAt(engine::Vec2 point);

/// Taps the middle of the object's place on the screen, whatever may lie above it.
void tapOn(const engine::DisplayObject& object);

/// Down, that many even moves, and up.
void drag(engine::Vec2 from, engine::Vec2 to, int moves = 5);

void pressBack();

}  // namespace support
