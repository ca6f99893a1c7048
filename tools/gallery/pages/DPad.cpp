/*
 * Lets a pad move a star about a card and says in a line of text what was pressed or released. The
 * pad and the star do not know each other: events travel over the shared bus to one listener,
 * which the page keeps alive.
 */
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

    struct Direction {
        const char* word;
        Vec2 step;
    };
    const std::map<std::string, Direction> directions{{kDPadLeft, {"Left", {-10, 0}}},
                                                      {kDPadUp, {"Up", {0, -10}}},
                                                      {kDPadRight, {"Right", {10, 0}}},
                                                      {kDPadDown, {"Down", {0, 10}}}};
    const auto readout = putReadout(page, "Nothing pressed", 160, 285);
    // Copies what it uses, because it runs long after this function has returned.
    const auto follow = [=](const DPadEvent& event) {
        if (event.phase == DPadEvent::Phase::moved) return;
        const bool pressed = event.phase == DPadEvent::Phase::pressed;
        const Direction& direction = directions.at(event.button);
        readout->setText(std::string(direction.word) + (pressed ? " pressed" : " released"));
        // The star keeps a margin inside the card.
        const Vec2 next = star->position() + direction.step;
        // The card spans 20 to 300 and 40 to 260, so the margin is 24. Going right from 160, the
        // star stops at 270, as 280 would be outside.
        if (pressed && Bounds{44, 64, 276, 236}.contains(next)) star->setPosition(next);
    };
    keepListening(page, sharedBus().listen(kDPadEvent, follow));
}

}  // namespace gallery
