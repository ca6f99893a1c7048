/*
 * Shows three kinds of bar in rows: fills that grow, a knob that moves along a track, and level
 * bars. A helper for each kind builds the bar, and showBars places it at fixed values, the two
 * ends among them. Two bars are also set moving, and the settling time lets them run before the
 * picture is taken.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"
#include "qvlibrary/widgets/bars/QVLoadingBar.hpp"

namespace gallery {
namespace {

/// A fill that grows out of the socket at its left, which holds an icon as in the game.
Ref<QVLoadingBar> putGrowingBar(Page& page, double value, Vec2 at) {
    // Anchored at its left edge and shifted by -32, the fill grows to the right from a fixed
    // point. For a bar at x 90 that point is 58, and the icon sits at 48.
    auto bar = page.put(
        make<QVLoadingBar>(QVLoadingBar::Params{
            .initialValue = value,
            .backgroundImage = kGeneralSheet.frame("bar_background"),
            .fillImages = {{kGeneralSheet.frame("bar_fill"), 1, kLoadingBarAnimationScale}},
            .foregroundImage = kGeneralSheet.frame("bar_foreground"),
            .maxXScale = 3.82,
            .fillAnchorX = 0,
            .fillOffsetX = -32,
            .fillOffsetY = 1,
            .speed = 0.05}),
        at.x, at.y);
    // Put after the bar, so that the icon lies on top of the socket.
    page.put(newImage(kGeneralSheet.frame("icon_energy")), at.x - 42, at.y - 1);
    return bar;
}

Ref<QVLoadingBar> newSlider(double value) {
    // Draws the track as a shape, so that the slider needs no background image.
    const auto track = [] {
        auto rect = make<RoundedRect>(0, 0, 220, 12, 6);
        rect->setFillColor(Color::hex(0x1B1C28));
        return rect;
    };
    const auto knob = kGeneralSheet.frame("icon_star");
    return make<QVLoadingBar>(QVLoadingBar::Params{.initialValue = value,
                                                   .backgroundImage = ImageStyle{.builder = track},
                                                   .fillImages = {{knob, 1}},
                                                   .fillInsetLeft = 100 - getImageSize(knob)->width,
                                                   .fillInsetRight = 100});
}

Ref<LevelBar> newLevelBarAt(double percent) {
    const std::string folder = "qvlibrary/QVAssets/QVLevelBar/";
    // Background and fill share the size 140 by 24, so they cover each other exactly; the mask is
    // given as a bare path.
    const auto part = [&](const char* file) { return ImageStyle{folder + file, {}, 140, 24}; };
    return newLevelBar({.style = LevelBarStyle{.text = TextStyle{"trimtide", 18},
                                               .background = part("background.png"),
                                               .fill = part("fill.png"),
                                               .mask = folder + "mask.png"},
                        .initialPercent = percent,
                        .yOffset = 0,
                        .minX = -136});
}

}  // namespace

void showBars(Page& page) {
    page.caption("Growing fills: 0, 40, 100, and on its way", 160, 20);
    putGrowingBar(page, 0, {90, 60});
    putGrowingBar(page, 40, {230, 60});
    putGrowingBar(page, 100, {90, 105});
    // Starts empty and is then sent towards a new value, to be caught while it moves.
    putGrowingBar(page, 0, {230, 105})->setPercent(1, true);

    page.caption("A moving fill: 0 and 75", 160, 155);
    page.put(newSlider(0), 160, 190);
    page.put(newSlider(75), 160, 230);

    page.caption("Level bars: 10, 100, and after a level-up", 160, 285);
    page.put(newLevelBarAt(10), 160, 325);
    page.put(newLevelBarAt(100), 160, 365);
    const auto rising = page.put(newLevelBarAt(80), 160, 405);
    // The level-up is asked for first and the new percentage second, so the bar starts from 80 and
    // is then given 50.
    rising->levelUp(2);
    rising->setPercentComplete(50);
    page.settleTime = 1000ms;
}

}  // namespace gallery
