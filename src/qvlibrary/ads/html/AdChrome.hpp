#pragma once

#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/widgets/buttons/WidgetButton.hpp"

namespace qv {

/// Covers the visible screen, and lets touches through.
inline Ref<Rect> newAdShade(const Color& color) {
    auto shade = make<Rect>(require<QVScreenDimensions>().visible());
    shade->setFillColor(color);
    return shade;
}

/// Covers the visible screen, and swallows every touch.
inline Ref<Rect> newAdBackdrop(const Color& color) {
    auto backdrop = newAdShade(color);
    backdrop->touch.add([](const TouchEvent&) { return true; });
    backdrop->tap.add([](const TapEvent&) { return true; });
    return backdrop;
}

/// A square button with the close picture of an asset folder.
inline Ref<WidgetButton> newAdCloseButton(std::string id, const std::string& folder, double size,
                                          Action onRelease) {
    const std::string picture = folder + "QVClose_button.png";
    return widget::newButton({.id = std::move(id),
                              .width = size,
                              .height = size,
                              .defaultFile = picture,
                              .overFile = picture,
                              .callbacks = {.onRelease = std::move(onRelease)}});
}

}  // namespace qv
