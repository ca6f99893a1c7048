/*
 * Shows a button that must recharge after use, once ready and twice already cooling down, with the
 * fill moving in different directions. One helper builds all three and wires the release of the
 * enabled button to the delay, so pressing it starts the same cooldown that the page starts by
 * hand.
 */
#include "engine/display/Shapes.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/services/yearpicker/QVContentYearPickerStylesheet.hpp"
#include "qvlibrary/widgets/buttons/QVTimedButton.hpp"

namespace gallery {
namespace {

// The orientation gives the direction of the fill: {0, -1} runs upwards and {1, 0} to the right.
Ref<QVTimedButton> newRechargingButton(Vec2 orientation) {
    // Only the resting frame varies. The disabled button passes the pressed frame here too, so it
    // looks the same whether touched or not.
    const auto look = [](const char* frame) {
        return ButtonStyle{kYearPickerSheet, frame, "bt_quivolong_pressed",
                           "trimtide",       18,    Color::grey(1)};
    };
    const auto glow = [] {
        auto rect = make<Rect>(0, 0, 116, 34);
        rect->setFillColor(Color::grey(1, 0.45));
        return rect;
    };
    auto button = make<QVTimedButton>(QVTimedButton::Params{
        .enabledButtonParams = {.style = look("bt_quivolong_notpressed"), .label = "BOOST"},
        .disabledButtonParams =
            ButtonParams{.style = look("bt_quivolong_pressed"), .label = "WAIT"},
        .fillImage = {.builder = glow},
        .fillMask = "qvlibrary/QVAssets/QVTimedButton/mask.png",
        .fillInitialOffsetY = 0,
        .fillFinalOffsetY = 0,
        .delayTime = 2000ms,
        .orientation = orientation});
    // The callback is stored inside the button itself, so it captures a reference and not a handle
    // that would keep the button alive. The front() call needs at least one button in the list.
    button->button().buttons().front()->callbacks.onRelease = [&timed = *button] { timed.delay(); };
    return button;
}

}  // namespace

void showTimedButtons(Page& page) {
    page.caption("Ready: press it", 160, 80);
    page.put(newRechargingButton({0, -1}), 160, 120);
    page.caption("Cooling down, upwards", 160, 190);
    page.put(newRechargingButton({0, -1}), 160, 230)->delay();
    page.caption("Cooling down, to the right", 160, 300);
    page.put(newRechargingButton({1, 0}), 160, 340)->delay();
    // At 1.2 s of the 2 s delay, the two cooling buttons are about 60 percent through.
    page.settleTime = 1200ms;
}

}  // namespace gallery
