/*
 * Turns a header style into a picture and a title, and leaves their assembly to arrange. The
 * picture is handed over as a function, so that a failure in making it is reported with the
 * header's own complaint.
 */
#include "qvlibrary/style/Header.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {

Header::Header(const Params& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newHeader");
    const auto newPicture = [&]() -> Ref<DisplayObject> {
        // The width and height of the params count for a tiled background alone; an untiled one
        // takes its size from the image style.
        if (!style->tiled) return newImage(style->image);
        return newTiledImage({.image = style->image,
                              .width = params.width.value_or(style->width),
                              .height = params.height.value_or(style->height),
                              .tiling = *style->tiled});
    };
    arrange("ERROR : QVStyle : newHeader - Cant find header background image", newPicture,
            plateLabel(*style, params.label, style->textAlign),
            {params.x.value_or(centerX()), params.y.value_or(screenTop())});
}

Ref<Header> QVStyle::newHeader(const Header::Params& params) {
    return make<Header>(params);
}

}  // namespace qv
