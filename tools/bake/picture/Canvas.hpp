/*
 * Wraps a bitmap's own memory in a Cairo surface and context, so that drawing lands directly in
 * its pixels. The bitmap must therefore outlive the canvas and keep its size meanwhile.
 */
#pragma once

#include <memory>

#include <cairo.h>

#include "bake/picture/Bitmap.hpp"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A Cairo context that draws into a bitmap.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap)
        : surface_(cairo_image_surface_create_for_data(
                       reinterpret_cast<unsigned char*>(bitmap.data()), CAIRO_FORMAT_ARGB32,
                       bitmap.width(), bitmap.height(), bitmap.width() * 4),
                   cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    operator cairo_t*() const { return context_.get(); }

private:
    // Declared before the context, so that it is released after it.
    Surface surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bake
