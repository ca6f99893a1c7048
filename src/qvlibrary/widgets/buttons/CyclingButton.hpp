#pragma once

#include "qvlibrary/style/legacy/LegacyButton.hpp"
#include "qvlibrary/widgets/Handler.hpp"

namespace qv {

/// The older state button: legacy buttons, each of which gives way to the next when it is released.
class CyclingButton : public Group {
public:
    struct Face {
        LegacyButton::Look image;
        LegacyButton::Look imageOver;
        Handler<const TouchEvent&> onPress;
        Handler<const TouchEvent&> onRelease;  ///< Runs when the next face already shows.
    };

    /// Needs two faces or more. None shows when `defaultVisible` is not the position of one.
    CyclingButton(std::vector<Face> faces, std::optional<int> defaultVisible);

private:
    void showOnly(std::optional<int> position);

    std::vector<Ref<LegacyButton>> buttons_;
};

}  // namespace qv
