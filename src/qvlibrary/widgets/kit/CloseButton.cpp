/*
 * Builds a square image button with the default looks of `ButtonBasic` and hands it out as a plain
 * display object; the action runs when the finger lifts inside.
 */
#include "qvlibrary/widgets/kit/CloseButton.hpp"

#include "engine/display/Image.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/widgets/kit/ButtonBasic.hpp"

namespace qv {

Ref<DisplayObject> newCloseButton(Action onRelease) {
    const auto face = [](KitButton&) {
        return make<Image>(configQV().libAssetsFolder + "QVClose_button.png",
                           Size{kCloseButtonSize, kCloseButtonSize});
    };
    return make<ButtonBasic>(
        ButtonBasic::Params{.contents = face, .onRelease = std::move(onRelease)});
}

}  // namespace qv
