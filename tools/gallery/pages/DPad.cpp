#include "gallery/Controls.hpp"
#include "gallery/Samples.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/style/Images.hpp"

namespace gallery {

void showDPad(Page& page) {
    page.caption("Press, hold, or slide from one direction to another", 160, 20);
    page.put(newCard("", {280, 220}, sampleColor(2)), 160, 150);
    const auto star = page.put(newImage(kGeneralSheet.frame("icon_star")), 160, 150);
    page.put(newSamplePad(), 160, 385);

    const std::map<std::string, Vec2> steps{
        {kDPadLeft, {-10, 0}}, {kDPadUp, {0, -10}}, {kDPadRight, {10, 0}}, {kDPadDown, {0, 10}}};
    const auto readout = putReadout(page, "Nothing pressed", 160, 285);
    const auto follow = [=](const DPadEvent& event) {
        if (event.phase == DPadEvent::Phase::moved) return;
        const bool pressed = event.phase == DPadEvent::Phase::pressed;
        readout->setText(event.button + (pressed ? " pressed" : " released"));
        const Vec2 next = star->position() + steps.at(event.button);
        if (pressed && Bounds{40, 60, 280, 240}.contains(next)) star->setPosition(next);
    };
    keepListening(page, sharedBus().listen(kDPadEvent, follow));
}

}  // namespace gallery
