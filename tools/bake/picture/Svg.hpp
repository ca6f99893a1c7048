#pragma once

#include <string_view>

#include "bake/picture/Bitmap.hpp"

namespace bake {

/// Draws an SVG document with `scale` pixels to each unit of its `width` and `height`, which are
/// rounded up to whole units. Throws if the document is broken or has no size.
Bitmap renderSvg(std::string_view svg, int scale);

}  // namespace bake
