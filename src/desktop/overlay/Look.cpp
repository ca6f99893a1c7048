/*
 * Draws the parts that the overlay's views share: boxes, outlined plates, bold text and a dimming
 * shade. The helpers add their shapes to the parent they are given, so the order of calls decides
 * what lies on top. swallowTouches() is what makes an area modal, as its listeners answer true to
 * every touch and tap.
 */
#include "desktop/overlay/Look.hpp"

#include "engine/display/Screen.hpp"

namespace desktop::look {

Color darker(Color color) {
    // Blue is dimmed less than red and green, so the result is a little cooler.
    return color * Color{0.62, 0.62, 0.7};
}

Ref<RoundedRect> addBox(Group& parent, const Bounds& box, double radius, Color color) {
    auto shape =
        parent.add<RoundedRect>(box.center().x, box.center().y, box.width(), box.height(), radius);
    shape->setFillColor(color);
    return shape;
}

void addPlate(Group& parent, const Bounds& box, double radius, Color color) {
    // The radius grows with the box, so that the outline keeps its width round the corners.
    addBox(parent, grown(box, kOutline), radius + kOutline, kInk);
    addBox(parent, box, radius, color);
}

Ref<Text> addText(Group& parent, std::string text, double fontSize, Color color, Vec2 top,
                  double width) {
    auto label = parent.add<Text>(Text::Params{.text = std::move(text),
                                               .x = top.x,
                                               .y = top.y,
                                               .width = width,
                                               .fontSize = fontSize,
                                               .bold = true,
                                               .align = TextAlign::center});
    label->setAnchorY(0);
    label->setFillColor(color);
    return label;
}

void addShade(Group& parent, double alpha) {
    const auto shade = parent.add<Rect>(require<Screen>().visibleBounds());
    shade->setFillColor(Color::hex(0x1B1C28).withAlpha(alpha));
    swallowTouches(*shade);
}

void swallowTouches(DisplayObject& object) {
    object.touch.add([](const TouchEvent&) { return true; });
    object.tap.add([](const TapEvent&) { return true; });
}

}  // namespace desktop::look
