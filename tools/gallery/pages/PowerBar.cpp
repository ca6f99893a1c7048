/*
 * Drives one power bar from five buttons and shows its value where the marker stops. The buttons
 * call the bar directly, while its events come back over the shared bus to a listener kept with
 * the page. That listener picks out the stop phase and adds a label that removes itself when its
 * animation ends.
 */
#include "gallery/Controls.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/widgets/controls/QVAnimatedLabel.hpp"
#include "qvlibrary/widgets/controls/QVPowerBar.hpp"

namespace gallery {
namespace {

void floatPowerValue(Page& page, const PowerBarEvent& event) {
    // The label is added to the page and not to the bar, so the marker's position has to be
    // converted to content coordinates first.
    const Vec2 marker = event.target->marker().localToContent();
    // The format rounds to a whole number, so 59.6 reads as 60.
    const auto label = page.add<QVAnimatedLabel>(
        QVAnimatedLabel::Params{.label = fmt::format("{:.0f}", event.value),
                                .defaultStyle = TextStyle{"trimtide", 26, Color::hex(0xFFD200)},
                                .shadowStyle = TextStyle{"trimtide", 26, Color::grey(0, 0.5)},
                                .x = marker.x,
                                .y = marker.y - 40});
    // The callback captures a plain reference, so the label does not hold a counted handle to
    // itself.
    label->play([&spent = *label] { spent.removeSelf(); });
}

}  // namespace

void showPowerBar(Page& page) {
    page.caption("Where the marker stops, an animated label rises", 160, 20);
    const auto bar = page.add<QVPowerBar>(
        QVPowerBar::Params{.backgroundImage = kControlsSheet.frame("power_track"),
                           .markerImage = kControlsSheet.frame("power_marker"),
                           .markerInsetLeft = 12,
                           .markerInsetRight = 12,
                           .orientation = {1, 0}});
    bar->setPosition(160, 160);
    // The listener refers to page, so its connection must not outlive the page.
    keepListening(page, sharedBus().listen(kPowerBarEvent, [&page](const PowerBarEvent& event) {
        if (event.phase == PowerBarEvent::Phase::stop) floatPowerValue(page, event);
    }));

    // Each button copies the handle, because the local variable is gone by the time a button is
    // pressed.
    page.put(newActionButton("Start", [bar] { bar->start(); }), 110, 250);
    page.put(newActionButton("Stop", [bar] { bar->stop(); }), 210, 250);
    page.put(newActionButton("Pause", [bar] { bar->pause(); }), 110, 305);
    page.put(newActionButton("Resume", [bar] { bar->resume(); }), 210, 305);
    page.put(newActionButton("To 75", [bar] { bar->startWithValue(75, 2); }), 160, 360);

    // The bar starts only after the listener is in place, so no event of this run is missed.
    bar->startWithValue(60);
    page.settleTime = 700ms;
}

}  // namespace gallery
