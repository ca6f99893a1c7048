/*
 * Shows two groups of three radio buttons, a row and a column, which share their looks and one
 * report callback. The readout therefore shows the latest choice from either group.
 */
#include "gallery/Controls.hpp"
#include "qvlibrary/widgets/controls/QVRadioButtons.hpp"

namespace gallery {

void showRadioButtons(Page& page) {
    // The state name is completed with a suffix, so "radio_on" gives "radio_on_notpressed" and
    // "radio_on_pressed".
    const auto look = [](const std::string& name) {
        return ButtonParams{
            .style = ButtonStyle{kControlsSheet, name + "_notpressed", name + "_pressed"}};
    };
    // Parentheses are needed here: they ask for three copies of one pair of looks.
    const std::vector three(3, QVRadioButtons::Looks{look("radio_on"), look("radio_off")});
    const auto readout = putReadout(page, "Choose one of each", 160, 430);
    const auto report = [readout](QVStateButton&, int position) {
        readout->setText(fmt::format("Button {} selected", position));
    };

    page.caption("A row", 160, 30);
    // Steps of 100 from x 60 put the buttons at 60, 160 and 260, the same x values as the labels
    // below.
    page.add<QVRadioButtons>(QVRadioButtons::Params{three, {100, 0}, 1, report})
        ->setPosition(60, 75);
    for (const auto& [name, x] : {std::pair{"Easy", 60}, {"Brisk", 160}, {"Tough", 260}}) {
        putReadout(page, name, x, 112);
    }

    page.caption("A column, with none selected at first", 160, 185);
    // Positions count from 1, so an initial 0 selects none.
    page.add<QVRadioButtons>(QVRadioButtons::Params{three, {0, 55}, 0, report})
        ->setPosition(110, 230);
    for (const auto& [name, y] : {std::pair{"Cardio", 230}, {"Muscle", 285}, {"Diet", 340}}) {
        putReadout(page, name, 145, y)->setAnchorX(0);
    }
}

}  // namespace gallery
