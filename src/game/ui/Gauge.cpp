/*
 * Makes the loading bar that experience and energy share, so that the two differ only in value,
 * maximum and where the fill begins.
 */
#include "game/ui/Gauge.hpp"

#include "game/ui/GeneralStylesheet.hpp"

namespace game {

Ref<QVLoadingBar> newGauge(double value, double maxValue, double fillLeft) {
    // Anchored at its left end, the fill keeps its start at fillLeft while it widens.
    return make<QVLoadingBar>(QVLoadingBar::Params{
        .initialValue = value,
        .maxValue = maxValue,
        .x = 0,
        .y = 0,
        .backgroundImage = general::sheet.frame("bar_background"),
        .fillImages = {{general::sheet.frame("bar_fill"), 1, kLoadingBarAnimationScale}},
        .foregroundImage = general::sheet.frame("bar_foreground"),
        .maxXScale = 3.82,
        .fillAnchorX = 0,
        .fillOffsetX = fillLeft,
        .fillOffsetY = 1,
        .speed = 0.05});
}

}  // namespace game
