#pragma once

#include <optional>

#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/display/Pixels.hpp"

namespace engine {

class DisplayObject;

/// Where a box in content units lies among the screen's pixels.
Bounds toPixelBox(const Bounds& box);

/// A box of the screen's pixels, or all of them. What lies outside the screen is transparent.
Pixels capturePixels(const std::optional<Bounds>& pixelBox = {});

/// A picture of what the screen shows in a box, of that box's size. The engine's photo album is the
/// documents, where the picture is named after the time.
Ref<DisplayObject> captureBounds(const Bounds& box, bool saveToAlbum = false);

}  // namespace engine
