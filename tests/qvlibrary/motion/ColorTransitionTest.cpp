/*
 * Runs colour changes on real shapes and reads the colours back after a set wait. A tween comes
 * from QVColorTransition or, for the proxy, is built directly from a track, and its handle is held
 * while the time passes. Colours caught half-way check the mixing, while completion hooks and
 * final colours check what happens when the object is gone or has no fill.
 */
#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/motion/color/QVColorTransition.hpp"
#include "support/EngineTest.hpp"
#include "support/Looking.hpp"

namespace qv {
namespace {

using namespace support;
using ColorTransitionTest = EngineTest;

TEST_F(ColorTransitionTest, TheAlphaChangesOnlyBetweenTwoColoursThatHaveOne) {
    // The fourth row names no starting alpha, so the rectangle keeps its own 0.2; the third names
    // no final one, so alpha stays at 0.5. In the last row 250 of the 500 ms have run after the
    // delay, so inQuad gives 0.25 and the grey is 1 - 0.25 = 0.75.
    const std::pair<ColorTransitionParams, Color> halfWay[] = {
        {{}, {0.5, 0.5, 0.5, 1}},
        {{.from = {1, 0, 0, 1}, .to = {0, 0, 1, 0}}, {0.5, 0, 0.5, 0.5}},
        {{.from = {1, 0, 0, 0.5}, .to = {0, 0, 1}}, {0.5, 0, 0.5, 0.5}},
        {{.from = {1, 0, 0}, .to = {0, 0, 1, 1}}, {0.5, 0, 0.5, 0.2}},
        {{.time = 500ms, .delay = 250ms, .easing = easing::inQuad}, Color::grey(0.75)}};
    for (const auto& [params, expected] : halfWay) {
        const auto rect = make<Rect>(0, 0, 10, 10);
        rect->setFillColor({0, 1, 0, 0.2});
        const Tween tween = require<QVColorTransition>().colorTransition(*rect, params);
        wait(500ms);
        EXPECT_THAT(rect->fillColor(), looksLike(expected));
        EXPECT_NEAR(rect->fillColor().a, expected.a, 0.02);
    }
}

TEST_F(ColorTransitionTest, AReplacedStarterRunsItAndItOutlastsItsObject) {
    auto& module = require<QVColorTransition>();
    // Without this shorter time the default of one second would still be running after the 150 ms
    // waited below.
    module.callback = [](TweenSpec spec) {
        spec.time = 100ms;
        return Tween(std::move(spec));
    };
    bool done = false;
    auto rect = make<Rect>(0, 0, 10, 10);
    const Tween tween = module.colorTransition(*rect, {.onComplete = [&] { done = true; }});
    removeAndReset(rect);
    wait(150ms);
    EXPECT_TRUE(done);
}

TEST_F(ColorTransitionTest, AProxyRepaintsItsTargetAtEachChange) {
    using enum ColorProxy::Channel;
    const auto rect = make<Rect>(0, 0, 10, 10);
    ColorFeatures record;
    QVColorTransition::addFeaturesTo(record, *rect).colorTransition.set(green, 0.25);
    EXPECT_EQ(rect->fillColor(), (Color{1, 0.25, 1, 1}));
    record.setColor({0, 0, 0});
    EXPECT_EQ(rect->fillColor(), Color::grey(0));
    // A colour of three components leaves the record without an alpha, so there is nothing to get.
    EXPECT_FALSE(record.colorTransition.get(alpha));

    const Tween tween({.tracks = {record.colorTransition.track(blue, 1)}, .time = 100ms});
    wait(150ms);
    EXPECT_EQ(rect->fillColor(), (Color{0, 0, 1}));
    EXPECT_EQ(record.colorTransition.get(blue), 1);
}

TEST_F(ColorTransitionTest, AnObjectWithoutAFillColourIsLeftAloneAndTheTweenStillEnds) {
    const auto group = make<Group>();
    const auto child = make<Rect>(0, 0, 10, 10);
    child->setFillColor({0, 1, 0});
    group->insert(child);
    const auto line = make<Line>(0, 0, 10, 10);
    line->setStrokeColor({0, 1, 0});
    // Counts both completions, since a tween with nothing to colour must still run its time and
    // call its hook.
    int ended = 0;
    const ColorTransitionParams params{.time = 100ms, .onComplete = [&] { ++ended; }};
    const Tween first = require<QVColorTransition>().colorTransition(*group, params);
    const Tween second = require<QVColorTransition>().colorTransition(*line, params);
    wait(200ms);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(child->fillColor(), (Color{0, 1, 0}));
    EXPECT_EQ(line->strokeColor(), (Color{0, 1, 0}));
}

}  // namespace
}  // namespace qv
