/*
 * Holds one widget button per state in a vector and shows the one at the current index. A state
 * given by position or by name is first turned into a checked index by `positionOf`, and
 * `setState` then applies it. Stepping forwards and backwards goes through `setState` too, so a
 * state that is not found leaves both the index and the visible button alone.
 */
#include "qvlibrary/widgets/buttons/QVStateButton.hpp"

namespace qv {

QVStateButton::QVStateButton(std::vector<ButtonOptions> states, StateId initialState)
    : initialState_(std::move(initialState)) {
    setAnchorChildren(true);
    for (ButtonOptions& options : states) {
        // The states share one centre, whatever their sizes.
        const auto button = put(widget::newButton(std::move(options)), 0, 0);
        // Weak, because this group already holds the button and a strong reference back would keep
        // both alive.
        button->stateButton_ = weakRefTo(*this);
        buttons_.push_back(button);
    }
    setState(initialState_);
}

std::optional<int> QVStateButton::positionOf(const StateId& state) const {
    if (const int* position = std::get_if<int>(&state)) {
        return *position >= 0 && *position < count() ? std::optional(*position) : std::nullopt;
    }
    // Searched from the end, so of two buttons with the same name the later one is found.
    for (int position = count() - 1; position >= 0; --position) {
        if (buttons_[position]->state() == std::get<StyleKey>(state)) return position;
    }
    return std::nullopt;
}

void QVStateButton::setState(const StateId& state) {
    const auto position = positionOf(state);
    if (!position) return;
    currentStateIndex_ = position;
    for (const auto& button : buttons_) {
        button->setVisible(button == buttons_[*position]);
    }
}

void QVStateButton::goToNextState() {
    // With no state shown yet, -1 + 1 gives the first button. With three buttons, 2 + 1 is out of
    // range and wraps to 0.
    const int next = currentStateIndex_.value_or(-1) + 1;
    setState(next < count() ? next : 0);
}

void QVStateButton::goToPreviousState() {
    const int previous = currentStateIndex_.value_or(0) - 1;
    setState(previous >= 0 ? previous : count() - 1);
}

std::optional<StyleKey> QVStateButton::currentState() const {
    const auto button = currentStateButton();
    return button ? button->state() : std::nullopt;
}

Ref<WidgetButton> QVStateButton::getButtonForState(const StateId& state) const {
    const auto position = positionOf(state);
    return position ? buttons_[*position] : nullptr;
}

Ref<WidgetButton> QVStateButton::currentStateButton() const {
    return currentStateIndex_ ? buttons_[*currentStateIndex_] : nullptr;
}

void QVStateButton::removeTouchListeners() {
    for (const auto& button : buttons_) {
        // Assigning a fresh set clears every callback but `onEvent`.
        button->callbacks = {.onEvent = button->callbacks.onEvent};
    }
}

}  // namespace qv
