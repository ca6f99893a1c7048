#include "qvlibrary/style/Holder.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {

Holder::Holder(const Params& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newHolder");
    background_ = requirePicture("ERROR : QVStyle : newHolder - Cant find holder background",
                                 [&] { return newImage(style->image); });
    put(background_, 0, 0);
    label_ = put(newText({.style = style->text,
                          .label = params.label,
                          .x = style->xOffset,
                          .y = style->yOffset,
                          .width = style->textWidth,
                          .height = style->textHeight,
                          .align = style->align,
                          .anchorX = style->anchorX,
                          .anchorY = style->anchorY,
                          .referencePoint = style->referencePoint,
                          .shadowStyle = style->shadowText,
                          .shadowOffset = style->shadowOffset}));
    setAnchorChildren(true);
    setPosition(params.x.value_or(screenRight()), params.y.value_or(screenTop()));
}

Ref<Holder> QVStyle::newHolder(const Holder::Params& params) {
    return make<Holder>(params);
}

}  // namespace qv
