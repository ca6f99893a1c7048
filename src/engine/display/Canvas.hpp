#pragma once

#include <span>

#include "engine/base/Color.hpp"
#include "engine/display/Effects.hpp"
#include "engine/display/Transform.hpp"

namespace engine {

class DisplayObject;
class ImageSheet;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A part of a texture that covers the plane, one tile to each unit square of `Vertex::uv`.
struct Pattern {
    const Texture* texture = nullptr;
    Bounds tile;  ///< In texture coordinates.
    Wrap wrapX = Wrap::repeat;
    Wrap wrapY = Wrap::repeat;

    bool operator==(const Pattern&) const = default;
};

/// What a display object draws itself on, in its own coordinates. Its place, alpha, blend mode,
/// filter and masks are applied for it.
class Canvas {
public:
    /// The part `uv` of a texture over `box`, which `placement` then moves.
    virtual void quad(const Texture& texture, const Bounds& uv, const Bounds& box,
                      const Color& tint, const Transform& placement = {}) = 0;

    /// A sheet's frame at its size, its untrimmed centre on the origin of `placement`.
    void frame(const ImageSheet& sheet, int index, const Color& tint,
               const Transform& placement = {});

    /// Four corners to a quad, in order round it; a triangle repeats its last corner.
    virtual void mesh(std::span<const Vertex> corners, const Pattern* pattern = nullptr) = 0;

    /// One of the object's children, with all that is inside it.
    virtual void child(const DisplayObject& object) = 0;

    /// For what the object draws from here on.
    virtual void setBlendMode(BlendMode mode) = 0;

    /// From the object's coordinates to the pixels being drawn.
    virtual const Transform& toPixels() const = 0;

protected:
    ~Canvas() = default;
};

}  // namespace engine
