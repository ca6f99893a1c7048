/*
 * Parses SVG text with librsvg and draws it through cairo onto a bitmap, turning the library's
 * errors into exceptions.
 */
#include "bake/picture/Svg.hpp"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>

#include "bake/picture/Canvas.hpp"

namespace bake {
namespace {

constexpr int kLargestSide = 8192;

// The message is copied out before the error that owns it is freed.
[[noreturn]] void fail(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

Bitmap renderSvg(std::string_view svg, int scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) fail(error);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 ||
        height <= 0) {
        throw std::runtime_error("the drawing has no width and height");
    }
    // The limit is in pixels, not units: at scale 4 a side of 2048 units just passes.
    if (std::max(width, height) * scale > kLargestSide) {
        throw std::runtime_error("the drawing is too large");
    }

    // Rounding up comes before scaling, so 10.2 units at scale 4 give 44 pixels, while the
    // viewport keeps the exact 10.2.
    Bitmap bitmap(
        {static_cast<int>(std::ceil(width)) * scale, static_cast<int>(std::ceil(height)) * scale});
    const RsvgRectangle viewport{0, 0, width, height};
    {
        const Canvas canvas(bitmap);
        cairo_scale(canvas, scale, scale);
        if (!rsvg_handle_render_document(handle.get(), canvas, &viewport, &error)) fail(error);
    }
    return bitmap;
}

}  // namespace bake
