/*
 * Builds the parts that pages of controls have in common: a line of text, a labelled button, a
 * four-way pad and a way to hold on to a listener. The text and the button share one font and
 * size, while the button and the pad take their frames from kControlsSheet.
 */
#include "gallery/Controls.hpp"

namespace gallery {

Ref<TextObject> putReadout(Page& page, const std::string& text, double x, double y) {
    return page.put(makeText({.text = text, .font = "trimtide", .fontSize = 15}), x, y);
}

Ref<WidgetButton> newActionButton(const std::string& label, Action onRelease) {
    const ButtonStyle style{.sheet = kControlsSheet,
                            .defaultImage = "action_notpressed",
                            .overImage = "action_pressed",
                            .font = "trimtide",
                            .fontSize = 15,
                            .labelColor = Color{},
                            .labelYOffset = -2};
    return newButton({.style = style, .label = label, .onRelease = std::move(onRelease)});
}

Ref<QVDPad> newSamplePad() {
    constexpr double kReach = 46;
    // Makes both frame names from one base, so "dpad_up" needs "dpad_up_notpressed" and
    // "dpad_up_pressed" in the sheet. Y grows downwards, hence the minus before kReach for the
    // upper button.
    const auto button = [](const std::string& name, double x, double y) {
        return DPadButton::Params{kControlsSheet, name + "_notpressed", name + "_pressed", x, y};
    };
    return make<QVDPad>(QVDPad::Params{.padding = 8,
                                       .holdDelayTime = 300ms,
                                       .buttons = {.left = button("dpad_left", -kReach, 0),
                                                   .up = button("dpad_up", 0, -kReach),
                                                   .right = button("dpad_right", kReach, 0),
                                                   .down = button("dpad_down", 0, kReach),
                                                   .center = kControlsSheet.frame("dpad_center")}});
}

void keepListening(Page& page, Connection listener) {
    // Page::keep takes a shared reference, so the connection is moved into one, and the caller
    // gives up its own.
    page.keep(std::make_shared<Connection>(std::move(listener)));
}

}  // namespace gallery
