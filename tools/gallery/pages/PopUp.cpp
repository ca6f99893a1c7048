/*
 * Registers a popup builder under a name and opens it by that name, once as the page is shown and
 * again whenever the button is pressed.
 */
#include "gallery/Controls.hpp"
#include "gallery/Samples.hpp"
#include "qvlibrary/widgets/controls/QVPopUp.hpp"

namespace gallery {
namespace {

Ref<DisplayObject> newGreetingPopUp(const std::string& greeting) {
    const auto card = newCard("", {220, 130}, sampleColor(3));
    card->put(makeText({.text = greeting, .font = "trimtide", .fontSize = 22}), 0, -25);
    card->put(newActionButton("Close", [] { require<QVPopUp>().closePopUp(); }), 0, 28);
    card->setPosition(centerX(), centerY());
    return card;
}

}  // namespace

void showPopUp(Page& page) {
    // The name must be defined before open() runs at the end of this function.
    require<QVRequire>().defineValue<PopUpModule<std::string>>("Greeting", newGreetingPopUp);
    // The greeting is wrapped in std::string to match the type PopUpModule was registered with; a
    // bare literal would be a const char*.
    const auto open = [] { require<QVPopUp>().openPopUp("Greeting", std::string("Well done!")); };
    page.caption("Nothing beneath the popup takes a touch", 160, 20);
    page.put(newActionButton("Open", open), 160, 400);
    open();
}

}  // namespace gallery
