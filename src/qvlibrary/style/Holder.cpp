/*
 * Builds a plate with a label from a holder style, by way of plateLabel and arrange.
 */
#include "qvlibrary/style/Holder.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {

Holder::Holder(const Params& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newHolder");
    TextParams label = plateLabel(*style, params.label, style->align);
    // plateLabel fills in what holders share with headers; the anchors and the reference point are
    // a holder's own and must be set before arrange makes the text.
    label.anchorX = style->anchorX;
    label.anchorY = style->anchorY;
    label.referencePoint = style->referencePoint;
    arrange("ERROR : QVStyle : newHolder - Cant find holder background",
            [&] { return newImage(style->image); }, label,
            {params.x.value_or(screenRight()), params.y.value_or(screenTop())});
}

Ref<Holder> QVStyle::newHolder(const Holder::Params& params) {
    return make<Holder>(params);
}

}  // namespace qv
