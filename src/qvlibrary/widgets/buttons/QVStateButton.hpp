#pragma once

#include <variant>

#include "qvlibrary/widgets/buttons/WidgetButton.hpp"

namespace qv {

/// A state of a state button: its name (a text or a truth value), or its position from 0.
struct StateId : std::variant<int, StyleKey> {
    StateId(int position = 0) : variant(position) {}
    StateId(bool name) : variant(StyleKey(name)) {}
    StateId(const char* name) : variant(StyleKey(name)) {}
    StateId(const std::string& name) : variant(StyleKey(name)) {}
    StateId(const StyleKey& name) : variant(name) {}
};

/// A widget button for each state, of which one shows. It never switches by itself: its owner does
/// that, from the buttons' callbacks. Until a state has been shown, every button is visible.
class QVStateButton : public Group {
public:
    explicit QVStateButton(std::vector<ButtonOptions> states, StateId initialState = 0);

    static Ref<QVStateButton> newButton(std::vector<ButtonOptions> states,
                                        StateId initialState = 0) {
        return make<QVStateButton>(std::move(states), std::move(initialState));
    }

    /// A state that the button does not have changes nothing.
    void setState(const StateId& state);
    void goToNextState();
    void goToPreviousState();

    /// The name of the state that shows, as in `toggle->currentState() == true`.
    std::optional<StyleKey> currentState() const;
    std::optional<int> currentStateIndex() const { return currentStateIndex_; }
    const StateId& initialState() const { return initialState_; }

    const std::vector<Ref<WidgetButton>>& buttons() const { return buttons_; }

    /// Each is null when there is no such button.
    Ref<WidgetButton> getButtonForState(const StateId& state) const;
    Ref<WidgetButton> currentStateButton() const;

    /// Takes `onPress`, `onDrag` and `onRelease` from every button.
    void removeTouchListeners();

private:
    std::optional<int> positionOf(const StateId& state) const;
    int count() const { return static_cast<int>(buttons_.size()); }

    std::vector<Ref<WidgetButton>> buttons_;
    StateId initialState_;
    std::optional<int> currentStateIndex_;
};

}  // namespace qv
