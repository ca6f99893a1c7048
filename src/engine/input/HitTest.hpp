#pragma once

#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace engine {

/// The objects that are offered an event, in order, each once.
using Route = std::vector<Ref<DisplayObject>>;

/// The topmost object at a point of the screen and its parents, then what lies beneath in the same
/// way. The roots come after all that they hold, and the overlay's objects before the stage's.
Route routeAt(Vec2 contentPoint);

/// The object and its parents.
Route routeFrom(DisplayObject& object);

}  // namespace engine
