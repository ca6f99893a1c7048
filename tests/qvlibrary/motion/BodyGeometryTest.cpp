/*
 * Checks area, scaling, moving and mass of bodies made of polygon and circle parts, against
 * figures that can be worked out by hand.
 */
#include <numbers>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/motion/bodies/QVGeometryAndPhysics.hpp"
#include "support/Looking.hpp"

namespace qv::QVGeometryAndPhysics {
namespace {

using std::numbers::pi;

const Corners kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// The circle keeps the default density of 1, so the body's mass is 2 * 100 + pi.
const Parts kBody{{.shape = kSquare, .density = 2, .friction = 0.9}, {.radius = 1}};

TEST(BodyGeometryTest, AnAreaDoesNotDependOnTheWinding) {
    EXPECT_EQ(getShapeArea(kSquare), 100);
    EXPECT_EQ(getShapeArea({kSquare.rbegin(), kSquare.rend()}), 100);
    EXPECT_EQ(getShapeArea({}), 0);
    EXPECT_DOUBLE_EQ(getBodyArea(kBody), 100 + pi);
    // A part with neither a shape nor a radius has no area to give.
    EXPECT_THROW(getPartArea({}), AssertionError);
}

// One negative factor would turn the winding round, so the corners are listed backwards to keep
// it. Two cancel out and the order stays. A radius takes the factor without its sign.
TEST(BodyGeometryTest, OnlyAMirroredShapeIsReversed) {
    const Parts mirrored = scaleBodyDimensions(-1, 1, -3, kBody);
    EXPECT_EQ(mirrored[0].shape, (Corners{{0, 10}, {-10, 10}, {-10, 0}, {0, 0}}));
    EXPECT_EQ(mirrored[1].radius, 3);

    const Parts turned = translateBody(10, 20, scaleBodyDimensions(-1, -2, 1, kBody));
    EXPECT_EQ(turned[0].shape, (Corners{{10, 20}, {0, 20}, {0, 0}, {10, 0}}));
    EXPECT_EQ(turned[0].friction, 0.9);
}

TEST(BodyGeometryTest, AMassIsSharedOutByTheFormerDensities) {
    const Parts weighed = setBodyMass(10, kBody);
    EXPECT_DOUBLE_EQ(getBodyMass(weighed), 10);
    // Each density is multiplied by new mass over old, here 2 * 10 / (200 + pi). A body without
    // mass offers no such ratio and is refused.
    EXPECT_DOUBLE_EQ(weighed[0].density, 20 / (200 + pi));
    EXPECT_THROW((void)setBodyMass(10, scaleBodyDensity(0, kBody)), AssertionError);
}

}  // namespace
}  // namespace qv::QVGeometryAndPhysics
