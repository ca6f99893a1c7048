/*
 * Draws one frame of an image sheet by passing its texture, coordinates and drawn box to quad().
 */
#include "engine/display/Canvas.hpp"

#include "engine/display/ImageSheet.hpp"

namespace engine {

void Canvas::frame(const ImageSheet& sheet, int index, const Color& tint,
                   const Transform& placement) {
    quad(sheet.texture(), sheet.uv(index), sheet.frame(index).drawnBox(), tint, placement);
}

}  // namespace engine
