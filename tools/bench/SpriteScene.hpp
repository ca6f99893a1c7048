#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/display/Pixels.hpp"

/// The yardstick for drawing: a background and 200 moving sprites. All measures are in pixels.
namespace bench::scene {

constexpr engine::PixelSize kScreen{640, 960};
constexpr int kSprites = 200;
constexpr int kSpriteSide = 64;

/// Opaque, and as large as the screen.
engine::Pixels background();

/// A ball with a soft edge.
engine::Pixels sprite();

/// Where a sprite's centre is in a frame.
engine::Vec2 placeOf(int sprite, int frame);

}  // namespace bench::scene
