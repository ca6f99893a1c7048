#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.hpp"

namespace engine {

class DisplayObject;

/// One thing that a player can see.
struct Description {
    enum class Kind { frame, file, text, shape };

    Kind kind = Kind::shape;
    std::string value;
    Bounds bounds;
};

/// "frame", "file", "text" or "shape".
std::string_view nameOf(Description::Kind kind);

/// What is visible of an object and its descendants, in drawing order and content coordinates.
/// Whatever lies wholly outside the screen, a container or a mask is left out.
std::vector<Description> describeVisible(const DisplayObject& root);

}  // namespace engine
