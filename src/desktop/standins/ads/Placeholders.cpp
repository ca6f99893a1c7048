/*
 * Builds what is seen in place of ads: a banner strip and two dialogs, with pictures taken from
 * frames of one sheet. The banner is returned without being put on the display, which is left to
 * the caller. The dialogs are shown at once through Dialogs and report back through the actions
 * handed in.
 */
#include "desktop/standins/ads/Placeholders.hpp"

#include <fmt/format.h>

#include "desktop/overlay/Dialogs.hpp"
#include "desktop/overlay/Look.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"

namespace desktop {
namespace {

constexpr double kBannerHeight = 50;
constexpr int kBannerDesigns = 3;

}  // namespace

Ref<Image> newPlaceholderPicture(std::string_view frame) {
    return make<Image>(qv::newImageSheet("desktop/Ads-sheet.png", "desktop.Ads-sheet"), frame);
}

Ref<Group> newPlaceholderBanner(double top, int count) {
    const Bounds screen = require<Screen>().visibleBounds();
    // Keeps the whole strip on the screen: on one that runs from 0 to 600, a top of 580 becomes
    // 550 and a top of -20 becomes 0.
    top = std::clamp(top, screen.yMin, screen.yMax - kBannerHeight);
    const Bounds strip{screen.xMin, top, screen.xMax, top + kBannerHeight};
    const auto [x, y] = strip.center();

    auto banner = make<Group>();
    banner->add<Rect>(strip)->setFillColor(Color::grey(0));
    // The remainder cycles through the frames: counts 0, 1, 2 and 3 give banner1, banner2, banner3
    // and banner1 again. The count must not be negative, as -1 would ask for "banner0".
    banner->put(newPlaceholderPicture(fmt::format("banner{}", count % kBannerDesigns + 1)), x, y);
    look::addText(*banner, "Placeholder for an ad", 12, look::kCream, {x, y + 3});
    look::swallowTouches(*banner);
    return banner;
}

// Both actions must be set, as they are called without the check that callIfSet makes in
// showPlaceholderMoreGames.
void showPlaceholderInterstitial(Action onClick, Action onClosed) {
    const auto poster = [onClick = std::move(onClick)](Group& canvas) {
        canvas.put(newPlaceholderPicture("poster"))->tap.add([onClick](const TapEvent&) {
            onClick();
            return true;
        });
    };
    require<Dialogs>().show({.title = "Placeholder for an ad",
                             .message = "A phone would show a full-screen ad here. This build has "
                                        "nothing to sell you.",
                             .buttons = {"Continue"},
                             .onAnswer = [onClosed = std::move(onClosed)](auto) { onClosed(); }},
                            poster);
}

void showPlaceholderMoreGames(Action onClosed) {
    require<Dialogs>().show(
        {.title = "More Games",
         .message = "A phone would show a list of other games here. This build has none to offer.",
         .buttons = {"OK"},
         .onAnswer = [onClosed = std::move(onClosed)](auto) { callIfSet(onClosed); }});
}

}  // namespace desktop
