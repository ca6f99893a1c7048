/*
 * Lets tests check what is on the stage in two ways: from drawn pixels, through Screenshot, and
 * from the stage's description, which needs no drawing. The matchers compare colours and boxes
 * field by field within a tolerance, and the PrintTo functions make a failed match readable.
 */
#include "support/Looking.hpp"

#include <fstream>

#include <fmt/format.h>

#include "engine/display/Screen.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these must stand in the namespace of
// the types that they print.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Bounds& box, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", box.xMin, box.yMin, box.xMax, box.yMax);
}

}  // namespace engine

namespace support {

using namespace engine;
using testing::DoubleNear;
using testing::FieldsAre;

namespace {

std::vector<std::string> visible(Description::Kind kind) {
    std::vector<std::string> values;
    for (const Description& seen : describeVisible(require<Stage>())) {
        if (seen.kind == kind) values.push_back(seen.value);
    }
    return values;
}

}  // namespace

Screenshot::Screenshot() : pixels_(require<Renderer>().screenshot()) {}

Color Screenshot::at(Vec2 point) const {
    const Vec2 pixel = require<Screen>().contentToPixel(point);
    // The cast drops the fraction: a point at pixel (10.7, 4.2) reads pixel (10, 4).
    return pixels_.color(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void saveScreenshot(const std::string& name) {
    const auto folder = shippedResources().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (name + ".png"), std::ios::binary) << encodePng(Screenshot().pixels());
}

std::vector<std::string> visibleTexts() {
    return visible(Description::Kind::text);
}

std::vector<std::string> visibleFrames() {
    return visible(Description::Kind::frame);
}

testing::Matcher<Color> looksLike(Color color, double tolerance) {
    // FieldsAre matches by position and needs one matcher for each field, so a change to the
    // fields of Color must be followed here. With tolerance 0.02, an expected red of 0.5 accepts
    // 0.49 but not 0.53.
    return FieldsAre(DoubleNear(color.r, tolerance), DoubleNear(color.g, tolerance),
                     DoubleNear(color.b, tolerance), DoubleNear(color.a, tolerance));
}

testing::Matcher<Bounds> isBox(Bounds box, double tolerance) {
    return FieldsAre(DoubleNear(box.xMin, tolerance), DoubleNear(box.yMin, tolerance),
                     DoubleNear(box.xMax, tolerance), DoubleNear(box.yMax, tolerance));
}

}  // namespace support
