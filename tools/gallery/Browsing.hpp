#pragma once

#include "engine/display/Pixels.hpp"
#include "gallery/PageList.hpp"

namespace gallery {

/// Shows the pages in a window, live, until it is closed. Page Up and Page Down turn them; the
/// mouse and the other keys work as in the game.
void browse(const std::vector<PageEntry>& pages, engine::PixelSize screen);

}  // namespace gallery
