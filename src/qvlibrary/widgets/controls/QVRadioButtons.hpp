#pragma once

#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace qv {

/// A line of two-state buttons, of which a tap selects one. Positions count from 1; a position or
/// a button that is not in the line changes nothing.
class QVRadioButtons : public Group {
public:
    using Callback = Handler<QVStateButton&, int>;

    /// A look's own `onRelease` runs after the selection has changed.
    struct Looks {
        ButtonParams selected;
        ButtonParams unselected;
    };

    struct Params {
        std::vector<Looks> buttonsParams;
        Vec2 buttonOffset{100, 0};  ///< From each button to the next.
        int initialIndex = 1;       ///< 0 for none.
        Callback onSelectButton;
        Callback onDeselectButton;
    };

    explicit QVRadioButtons(const Params& params);

    const std::vector<Ref<QVStateButton>>& buttons() const { return buttons_; }

    /// Deselects every button first, this one too.
    void selectButton(int position);
    void selectButton(const QVStateButton& button) { selectButton(positionOf(button)); }

    /// The only selected button stays so, unless it is forced.
    void deselectButton(int position, bool force = false);
    void deselectButton(const QVStateButton& button, bool force = false) {
        deselectButton(positionOf(button), force);
    }

    void deselectAllButtons();

    bool isSelected(int position) const;
    int selectedButtonsCount() const;

    Callback onSelectButton;
    Callback onDeselectButton;

private:
    bool hasPosition(int position) const { return position >= 1 && position <= ssize(buttons_); }
    int positionOf(const QVStateButton& button) const;

    std::vector<Ref<QVStateButton>> buttons_;
};

}  // namespace qv
