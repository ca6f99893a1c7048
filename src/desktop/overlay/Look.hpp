#pragma once

#include <string>

#include "desktop/Prelude.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"

/// The game's look for what the host draws, made of shapes and system text alone.
namespace desktop::look {

constexpr Color kInk = Color::hex(0x3A1D3B);
constexpr Color kCream = Color::hex(0xFFF4DC);
constexpr Color kSky = Color::hex(0x1E8FE0);
constexpr Color kGreen = Color::hex(0x1DB32F);
constexpr Color kCoral = Color::hex(0xFF5E57);
constexpr Color kSun = Color::hex(0xFFD200);
constexpr Color kNavy = Color::hex(0x33418C);
constexpr Color kWhite = Color::grey(1);

constexpr double kOutline = 2;

Color darker(Color color);

/// A rounded box of one colour.
Ref<RoundedRect> addBox(Group& parent, const Bounds& box, double radius, Color color);

/// The same, with an ink outline round it.
void addPlate(Group& parent, const Bounds& box, double radius, Color color);

/// Bold text with its top centre on a point. With a width, it wraps into centred lines.
Ref<Text> addText(Group& parent, std::string text, double fontSize, Color color, Vec2 top,
                  double width = 0);

/// Dims the whole screen, and keeps every touch from what lies beneath.
void addShade(Group& parent, double alpha);

/// Keeps the touches and taps that reach an object from going any further.
void swallowTouches(DisplayObject& object);

constexpr Bounds grown(const Bounds& box, double by) {
    return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}

}  // namespace desktop::look
