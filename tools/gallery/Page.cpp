/*
 * Covers the visible area with a filled rectangle as the page's first child, so that later content
 * lies above it, and writes faint captions.
 */
#include "gallery/Page.hpp"

#include "engine/display/Screen.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"

namespace gallery {

Page::Page() {
    add<Rect>(require<Screen>().visibleBounds())->setFillColor(Color::hex(0x33418C));
}

void Page::caption(std::string text, double x, double y) {
    put(make<Text>(std::move(text), 9), x, y)->setAlpha(0.7);
}

}  // namespace gallery
