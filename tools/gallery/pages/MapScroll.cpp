/*
 * Shows a map of islands in a smaller window, to be dragged, zoomed or moved to a tapped star.
 * drawIslands fills the map group and hands back its stars. showMapScroll adds scrolling to that
 * group, connects the stars and the zoom buttons to it and sets the opening view.
 */
#include "engine/input/Touches.hpp"
#include "gallery/Controls.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/mapscroll/QVMapScroll.hpp"

namespace gallery {
namespace {

// Left, top, right and bottom: a window of 272 by 340 with its centre at 156, 220.
constexpr Bounds kMapWindow{20, 50, 292, 390};
constexpr Size kSea{720, 840};

/// Gives the stars, one on each island.
std::vector<Ref<DisplayObject>> drawIslands(Group& map) {
    map.add<Rect>(0, 0, kSea.width, kSea.height)->setFillColor(Color::hex(0x2FA8F5));
    std::vector<Ref<DisplayObject>> stars;
    for (int i = 0; i < 30; ++i) {
        // Six rows of five islands, 130 apart and centred on the map's origin, with even rows
        // shifted 25 to the right and odd ones to the left. Island 8 is in row 1 and column 3, so
        // x is 130 - 25 = 105 and y is -1.5 * 130 = -195.
        const int row = i / 5;
        const double x = (i % 5 - 2) * 130 + (row % 2 == 0 ? 25 : -25);
        const double y = (row - 2.5) * 130;
        // The remainder is taken of i * 7, which varies the radius from 30 to 47: island 8 gets 30
        // + 56 % 18 = 32.
        const double radius = 30 + i * 7 % 18;
        map.add<Circle>(x, y, radius)->setFillColor(Color::hex(0xFFF4DC));
        map.add<Circle>(x, y, radius - 8)->setFillColor(Color::hex(0x8BDC3C));
        stars.push_back(map.put(newImage(kGeneralSheet.frame("icon_star")), x, y));
    }
    return stars;
}

}  // namespace

void showMapScroll(Page& page) {
    require<Touches>().setMultitouch(true);
    page.caption("Drag the sea or a slider; tap a star to go there", 160, 25);

    const auto map = page.put(make<Group>(), kMapWindow.center().x, kMapWindow.center().y);
    const auto stars = drawIslands(*map);
    // The handlers below capture this reference, so the scroll must live as long as the stars and
    // the buttons.
    QVMapScroll& scroll = *QVMapScroll::addMapScrolling(
        map, {.borders = kMapWindow,
              .customBarParams = {.customSliderRGB = Color::hex(0xFFF4DC)},
              .maskParams = MapMaskParams{"qvlibrary/QVAssets/QVMapScroll/mask.png",
                                          kMapWindow.center().x, kMapWindow.center().y},
              .zoomParams = {.max = 2},
              .useOverlay = true});
    scroll.enableBarControl();
    for (const auto& star : stars) {
        star->tap.add([&scroll](const TapEvent& event) {
            scroll.focusOnItem(*event.target);
            return true;
        });
    }

    // The factors 0.8 and 1.25 multiply to 1, so one step out and one step in cancel out unless a
    // zoom limit cuts one short.
    const auto zoomButton = [&scroll](const char* label, double factor) {
        return newActionButton(label, [&scroll, factor] { scroll.zoom(factor); });
    };
    page.put(zoomButton("Out", 0.8), 110, 440);
    page.put(zoomButton("In", 1.25), 210, 440);

    // The zoom is set before the focus, so that the star is brought into view at the final scale.
    scroll.zoom(0.8);
    scroll.focusOnItem(*stars[8]);
    page.settleTime = 600ms;
}

}  // namespace gallery
