#pragma once

#include "desktop/overlay/Look.hpp"

namespace desktop {

/// A labelled button of the host's, centred on its origin.
class PushButton : public Group {
public:
    static constexpr double kHeight = 38;
    static constexpr double kFontSize = 15;

    PushButton(std::string label, double width, Color color, Action onPress);

    /// The least width at which a label is shown at its full size.
    static double widthFor(const std::string& label);

private:
    bool onTouch(const TouchEvent& event);
    void setPressed(bool pressed);

    Action onPress_;
    Ref<Group> face_;
    Ref<RoundedRect> gloss_;
    std::optional<int> finger_;
};

}  // namespace desktop
