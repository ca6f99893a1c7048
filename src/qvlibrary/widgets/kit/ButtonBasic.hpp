#pragma once

#include "qvlibrary/widgets/buttons/ButtonLooks.hpp"
#include "qvlibrary/widgets/kit/QVButton.hpp"

namespace qv {

/// The look of one object, darker and smaller while it is pressed.
class ButtonBaseBasic : public KitButton {
public:
    struct PressedLook {
        Color color = Color::grey(0.75);
        Scale scale = 0.9;
    };

    struct ReleasedLook {
        Color color;
        Scale scale;
    };

    struct Params {
        std::function<Ref<DisplayObject>(KitButton& button)> contents;
        PressedLook pressedParams;
        ReleasedLook releasedParams;
        std::optional<double> width;  ///< That of the contents when absent.
        std::optional<double> height;
        KitCallback onPress;
        KitCallback onRelease;
        KitCallback onEvent;  ///< As a state, it gives way to that of the multi-state button.
    };

    explicit ButtonBaseBasic(const Params& params);

    const Ref<DisplayObject>& contents() const { return contents_; }

private:
    void show(const Color& color, Scale scale);

    Ref<DisplayObject> contents_;
};

using ButtonBasic = KitVariant<ButtonBaseBasic>;

}  // namespace qv
