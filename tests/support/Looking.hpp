#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Color.hpp"
#include "engine/display/Description.hpp"
#include "engine/display/Pixels.hpp"

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Bounds& box, std::ostream* out);
}  // namespace engine

/// What a player sees.
namespace support {

/// One drawn frame.
class Screenshot {
public:
    Screenshot();

    /// The colour at a point in content coordinates.
    engine::Color at(engine::Vec2 point) const;
    engine::Color at(double x, double y) const { return at({x, y}); }

    const engine::Pixels& pixels() const { return pixels_; }

private:
    engine::Pixels pixels_;
};

/// Draws a frame into "screenshots/NAME.png" beside the test program.
void saveScreenshot(const std::string& name);

/// The visible texts or frame names of the stage, in drawing order. Nothing is drawn.
std::vector<std::string> visibleTexts();
std::vector<std::string> visibleFrames();

testing::Matcher<engine::Color> looksLike(engine::Color color, double tolerance = 0.02);
testing::Matcher<engine::Bounds> isBox(engine::Bounds box, double tolerance = 1e-6);

}  // namespace support
