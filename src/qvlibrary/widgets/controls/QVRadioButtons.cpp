/*
 * Builds two-state buttons whose release actions call back into the group with their position. No
 * separate selection is stored: the current state of each button is the only record, and the
 * queries read it afresh. Selecting first forces every selected button off and then switches the
 * wanted one on, with a callback for each change.
 */
#include "qvlibrary/widgets/controls/QVRadioButtons.hpp"

namespace qv {
namespace {

// These indices must match the order in which the constructor lists the two states.
constexpr int kSelectedLook = 0;
constexpr int kUnselectedLook = 1;

ButtonParams withReleaseAction(ButtonParams look, Action first) {
    // The look's own handler is copied into the closure before the assignment replaces it.
    look.onRelease = [first = std::move(first), own = look.onRelease](const ButtonEvent& event) {
        first();
        own(event);
    };
    return look;
}

}  // namespace

QVRadioButtons::QVRadioButtons(const Params& params)
    : onSelectButton(params.onSelectButton), onDeselectButton(params.onDeselectButton) {
    int position = 1;
    for (const Looks& looks : params.buttonsParams) {
        const auto select = lifetime().guard([this, position] { selectButton(position); });
        const auto deselect = lifetime().guard([this, position] { deselectButton(position); });
        const Vec2 place = params.buttonOffset * (position - 1);
        // A tap on the selected look asks for an unforced deselect, which changes nothing while it
        // is the only one selected.
        buttons_.push_back(put(newStateButton(
            {.states = {withReleaseAction(looks.selected, deselect),
                        withReleaseAction(looks.unselected, select)},
             .initialState = position == params.initialIndex ? kSelectedLook : kUnselectedLook,
             .x = place.x,
             .y = place.y})));
        ++position;
    }
}

void QVRadioButtons::selectButton(int position) {
    if (!hasPosition(position)) return;
    // Choosing the button that is already selected therefore runs both callbacks, the deselecting
    // one first.
    deselectAllButtons();
    buttons_[position - 1]->setState(kSelectedLook);
    onSelectButton(*buttons_[position - 1], position);
}

void QVRadioButtons::deselectButton(int position, bool force) {
    if (!isSelected(position) || (!force && selectedButtonsCount() == 1)) return;
    buttons_[position - 1]->setState(kUnselectedLook);
    onDeselectButton(*buttons_[position - 1], position);
}

void QVRadioButtons::deselectAllButtons() {
    for (int position = 1; hasPosition(position); ++position) {
        deselectButton(position, true);
    }
}

bool QVRadioButtons::isSelected(int position) const {
    return hasPosition(position) && buttons_[position - 1]->currentStateIndex() == kSelectedLook;
}

int QVRadioButtons::selectedButtonsCount() const {
    return static_cast<int>(
        std::ranges::count(buttons_, kSelectedLook, &QVStateButton::currentStateIndex));
}

int QVRadioButtons::positionOf(const QVStateButton& button) const {
    const auto found = std::ranges::find(buttons_, &button, &Ref<QVStateButton>::get);
    // A button that is not found gives one more than the size, such as 4 for three buttons, and
    // hasPosition refuses that.
    return static_cast<int>(found - buttons_.begin()) + 1;
}

}  // namespace qv
