#pragma once

#include "engine/display/TouchEvent.hpp"
#include "qvlibrary/widgets/Handler.hpp"

namespace qv {

class KitButton;

/// A look or an action of a kit button. It takes the button and the touch, or nothing.
using KitCallback = Handler<KitButton&, const TouchEvent&>;

/// The kit shows only the two changes; a missing one goes straight to the steady look.
struct ButtonGraphics {
    KitCallback pressing;
    KitCallback pressed;
    KitCallback releasing;
    KitCallback released;

    const KitCallback& toPressed() const { return pressing ? pressing : pressed; }
    const KitCallback& toReleased() const { return releasing ? releasing : released; }
};

struct ButtonActions {
    KitCallback onPress;
    KitCallback onDrag;  ///< A move that does not cross the edge.
    KitCallback onCrossToInBounds;
    KitCallback onCrossToOutBounds;
    KitCallback onReleaseInBounds;
    KitCallback onReleaseOutBounds;
    KitCallback onCancel;

    /// Runs last in every step, and answers whether the touch stops here. Without it, it does.
    std::function<bool(KitButton&, const TouchEvent&)> onEvent;

    bool answer(KitButton& button, const TouchEvent& event) const {
        const auto callback = onEvent;
        return !callback || callback(button, event);
    }
};

/// What a base tells the kit. It is read at every touch.
struct ButtonConfig {
    double width = 0;  ///< Of the rectangle that takes touches, centred on the button's origin.
    double height = 0;
    ButtonGraphics graphics;
    ButtonActions action;
    KitCallback onEvent;  ///< The owner's listener, for the bases that pass events on to it.
};

}  // namespace qv
