/*
 * Turns a tree of display objects into quads for a batch, in pixel coordinates and premultiplied
 * colours. child() composes the object's transform, alpha, blend mode and filter onto state_, lets
 * the object draw itself through this canvas, then puts the parent's state back. Clipping lives in
 * the batch instead, where drawClipped() narrows it for the length of one draw. quad() and mesh()
 * cull against that clip and set a material before they add corners.
 */
#include "engine/render/Painter.hpp"

#include "engine/display/DisplayObject.hpp"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 4> kPlainTint{255, 255, 255, 255};

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5,
// cut to 255. A NaN fails the comparison and becomes 0, so it does not reach the integer cast.
std::uint8_t toByte(double component) {
    return static_cast<std::uint8_t>(component > 0 ? std::min(component, 1.0) * 255 + 0.5 : 0);
}

Batch::Corner cornerAt(Vec2 pixel, Vec2 uv, const std::array<std::uint8_t, 4>& tint) {
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(uv.x),
            static_cast<float>(uv.y), tint};
}

// Needs at least one corner, since the box grows from the first; mesh() returns early on an empty
// span.
Bounds boundsOf(std::span<const Vertex> corners) {
    const auto boxOf = [](Vec2 point) { return Bounds{point.x, point.y, point.x, point.y}; };
    Bounds all = boxOf(corners.front().position);
    for (const Vertex& corner : corners) {
        all = all.united(boxOf(corner.position));
    }
    return all;
}

}  // namespace

void Painter::child(const DisplayObject& object) {
    // Alpha multiplies down the tree, so zero here would hide the descendants too and the subtree
    // can be skipped.
    if (!object.visible() || object.alpha() == 0) return;
    const State parent = state_;
    state_.toPixels = parent.toPixels * object.toParent();
    state_.alpha *= object.alpha();
    // Normal means that the parent's mode is inherited. A filter set on the object replaces the
    // parent's, and one of zero intensity switches the inherited one off.
    if (object.blendMode() != BlendMode::normal) state_.blendMode = object.blendMode();
    if (const auto& filter = object.filter()) {
        state_.filter = filter->intensity > 0 ? filter : std::nullopt;
    }

    if (object.mask() || object.clipBox()) {
        drawClipped(object);
    } else {
        object.draw(*this);
    }
    // Also undoes a setBlendMode() call that the object made while it drew.
    state_ = parent;
}

void Painter::drawClipped(const DisplayObject& object) {
    const Clip outer = batch_.clip();
    Clip clip = outer;
    if (const auto box = object.clipBox()) {
        // An upright box stays a rectangle in pixels, so the scissor can cut it; a turned one
        // becomes a mask that stretches the white texture over the box.
        if (state_.toPixels.upright()) {
            clip.scissor = clip.scissor.intersected(state_.toPixels.apply(*box));
        } else {
            addMask(clip, nullptr, Transform::between(kWholeTexture, *box));
        }
    }
    if (const Mask* mask = object.mask()) addMask(clip, mask->texture.get(), mask->placement());
    // The batch's clip has not been changed yet, so leaving here needs no restoring.
    if (clip.scissor.empty()) return;

    batch_.setClip(clip);
    object.draw(*this);
    batch_.setClip(outer);
}

void Painter::addMask(Clip& clip, const Texture* texture, const Transform& placement) {
    const Transform toPixels = state_.toPixels * placement;
    // The inverse takes a pixel back to the mask's texture coordinates. A placement squashed flat
    // has none, and the empty scissor then returns before fromPixels is dereferenced. With
    // kMostMasks already in use, a further mask still cuts to its bounding box but adds no
    // texture.
    const auto fromPixels = toPixels.inverse();
    clip.scissor = fromPixels ? clip.scissor.intersected(toPixels.apply(kWholeTexture)) : Bounds{};
    if (clip.scissor.empty() || clip.maskCount == Clip::kMostMasks) return;
    const GpuTexture& uploaded = texture ? textures_.of(*texture) : textures_.white();
    clip.masks[clip.maskCount++] = {uploaded.name(), *fromPixels};
}

void Painter::quad(const Texture& texture, const Bounds& uv, const Bounds& box, const Color& tint,
                   const Transform& placement) {
    const Transform toPixels = state_.toPixels * placement;
    const Bounds seen = toPixels.apply(box).intersected(batch_.clip().scissor);
    if (seen.empty() || tint.a <= 0) return;

    const auto bytes = tintOf(tint);
    // Whether the picture is opaque matters here only when it may hide what lies under it; else
    // it may wait for its call to be drawn, which a picture over it may leave out.
    const bool mayHide = bytes[3] == 255 && worthDrawingOpaque(seen) && batch_.liesOverAny(seen);
    const GpuTexture& uploaded = mayHide ? textures_.of(texture) : textures_.named(texture);
    Material material = materialOf(uploaded.name());
    material.alone = large(seen);
    // In "add" mode the alpha byte is 0, so such a quad stays blended.
    if (uploaded.opaque() && bytes[3] == 255 && worthDrawingOpaque(seen)) {
        material.blended = false;
        material.tinted = bytes != kPlainTint;
    }
    batch_.setMaterial(material);
    batch_.add({cornerAt(toPixels.apply(Vec2{box.xMin, box.yMin}), {uv.xMin, uv.yMin}, bytes),
                cornerAt(toPixels.apply(Vec2{box.xMax, box.yMin}), {uv.xMax, uv.yMin}, bytes),
                cornerAt(toPixels.apply(Vec2{box.xMax, box.yMax}), {uv.xMax, uv.yMax}, bytes),
                cornerAt(toPixels.apply(Vec2{box.xMin, box.yMax}), {uv.xMin, uv.yMax}, bytes)});
}

void Painter::mesh(std::span<const Vertex> corners, const Pattern* pattern) {
    if (corners.empty()) return;
    const Bounds seen = state_.toPixels.apply(boundsOf(corners)).intersected(batch_.clip().scissor);
    if (seen.empty()) return;

    // A small plain shape samples the white texture, so that it shares its call with pictures.
    const bool alone = large(seen);
    const GpuTexture* uploaded = pattern ? &textures_.of(*pattern->texture)
                                 : alone ? nullptr
                                         : &textures_.white();
    Material material = materialOf(uploaded ? uploaded->name() : 0);
    if (pattern) material.pattern = *pattern;
    material.alone = alone;
    const auto solid = [this](const Vertex& corner) { return tintOf(corner.color)[3] == 255; };
    material.blended = !((!uploaded || uploaded->opaque()) && worthDrawingOpaque(seen) &&
                         std::ranges::all_of(corners, solid));
    batch_.setMaterial(material);

    // Four corners make one quad, and a remainder of fewer is not drawn: 10 corners give 2 quads.
    for (; corners.size() >= 4; corners = corners.subspan(4)) {
        Batch::Quad quad;
        std::ranges::transform(corners.first(4), quad.begin(), [this](const Vertex& corner) {
            return cornerAt(state_.toPixels.apply(corner.position), corner.uv,
                            tintOf(corner.color));
        });
        batch_.add(quad);
    }
}

std::array<std::uint8_t, 4> Painter::tintOf(const Color& color) const {
    // A premultiplied colour with no alpha adds its light, so "add" needs no change of state.
    const double alpha = std::min(color.a, 1.0) * state_.alpha;
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(state_.blendMode == BlendMode::add ? 0 : alpha)};
}

Material Painter::materialOf(GLuint texture) const {
    return {.texture = texture, .filter = state_.filter};
}

// A mask can let the ground show through even an opaque texture, so a masked area has to be
// blended.
bool Painter::worthDrawingOpaque(const Bounds& pixels) const {
    return batch_.clip().maskCount == 0 && large(pixels);
}

bool Painter::large(const Bounds& pixels) {
    return pixels.width() * pixels.height() >= Batch::kLargeArea;
}

}  // namespace engine
