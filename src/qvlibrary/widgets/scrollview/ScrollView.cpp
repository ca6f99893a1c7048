/*
 * Makes a scroll view from a style, with the place and the sizes of the call put over it.
 */
#include "qvlibrary/widgets/scrollview/ScrollView.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {

Ref<WidgetScrollView> QVStyle::newScrollView(const ScrollViewParams& params) {
    // A copy, so that the values set below do not change the style itself.
    ScrollViewOptions options = *getStyle(params.style, params.styleSheet, "newScrollView");
    options.top = params.top.value_or(screenTop());
    options.left = params.left.value_or(screenLeft());
    options.width = params.width.value_or(screenWidth());
    options.height = params.height.value_or(screenHeight());
    options.scrollWidth = params.scrollWidth;
    options.scrollHeight = params.scrollHeight;
    return widget::newScrollView(std::move(options));
}

}  // namespace qv
