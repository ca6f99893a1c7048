#pragma once

#include <variant>

#include "engine/base/Color.hpp"
#include "engine/display/Effects.hpp"
#include "engine/display/ImageSheet.hpp"

namespace engine {

/// Two colours blended across a shape's box.
struct Gradient {
    /// The way in which the first colour runs into the second.
    enum class Direction { up, down, left, right };

    Color from;
    Color to;
    Direction direction = Direction::down;
};

/// A picture on a shape. At scale 1 one tile covers the shape's box; the middle tile is centred.
struct ImageFill {
    Ref<const Texture> texture;
    Bounds tile = kWholeTexture;  ///< In texture coordinates.
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double x = 0;  ///< How far the picture is slid, in tiles.
    double y = 0;
    Wrap wrapX = Wrap::repeat;
    Wrap wrapY = Wrap::repeat;

    static ImageFill ofFile(const std::string& file, Directory directory = Directory::resource);
    static ImageFill ofFrame(const Ref<const ImageSheet>& sheet, int frameIndex);
};

/// What a shape's fill colour is multiplied with: nothing, a gradient or a picture.
using Paint = std::variant<std::monostate, Gradient, ImageFill>;

}  // namespace engine
