#pragma once

#include "engine/render/Batch.hpp"
#include "engine/render/GpuTextures.hpp"

namespace engine {

/// Walks a display tree and turns what its objects draw into a batch's quads.
class Painter final : public Canvas {
public:
    /// `toPixels` maps the coordinates in which the first object is placed.
    Painter(Batch& batch, GpuTextures& textures, const Transform& toPixels)
        : batch_(batch), textures_(textures), state_{.toPixels = toPixels} {}

    void quad(const Texture& texture, const Bounds& uv, const Bounds& box, const Color& tint,
              const Transform& placement) override;
    void mesh(std::span<const Vertex> corners, const Pattern* pattern) override;
    void child(const DisplayObject& object) override;
    void setBlendMode(BlendMode mode) override { state_.blendMode = mode; }
    const Transform& toPixels() const override { return state_.toPixels; }

private:
    /// What an object takes over from its parents.
    struct State {
        Transform toPixels;
        double alpha = 1;
        BlendMode blendMode = BlendMode::normal;
        std::optional<Filter> filter;
    };

    void drawClipped(const DisplayObject& object);
    void addMask(Clip& clip, const Texture* texture, const Transform& placement);
    std::array<std::uint8_t, 4> tintOf(const Color& color) const;
    Material materialOf(GLuint texture) const;
    bool worthDrawingOpaque(const Bounds& pixels) const;
    static bool large(const Bounds& pixels);

    Batch& batch_;
    GpuTextures& textures_;
    State state_;
};

}  // namespace engine
