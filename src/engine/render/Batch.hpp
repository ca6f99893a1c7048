#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/display/Canvas.hpp"
#include "engine/display/Pixels.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

/// Where a frame is drawn.
struct Target {
    GLuint framebuffer = 0;  ///< 0 is the window's, whose rows count from the bottom.
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// What quads draw with. Those that differ in their textures alone share a call while it has a
/// texture unit free.
struct Material {
    GLuint texture = 0;
    std::optional<Pattern> pattern;
    std::optional<Filter> filter;
    bool blended = true;
    bool tinted = true;
    /// Shares its call with one other texture at most. On a software rasteriser every pixel pays
    /// for the choice among textures, which a large quad had better keep to one test.
    bool alone = false;

    bool operator==(const Material&) const = default;
};

/// What limits drawing, in the target's pixels.
struct Clip {
    struct Layer {
        GLuint texture = 0;
        Transform fromPixels;

        bool operator==(const Layer&) const = default;
    };

    /// Masks nested deeper than this clip to their upright boxes only.
    static constexpr int kMostMasks = 4;

    Bounds scissor;
    std::array<Layer, kMostMasks> masks;
    int maskCount = 0;

    bool operator==(const Clip&) const = default;
};

/// Gathers quads, and hands them to OpenGL when the clip or the material's state changes, or when
/// the quads' textures need more units than there are.
class Batch {
public:
    struct Corner {
        float x;
        float y;
        float u;
        float v;
        std::array<std::uint8_t, 4> tint;  ///< Premultiplied.
        float picture = 0;                 ///< The texture's unit, which `add` sets.
    };

    using Quad = std::array<Corner, 4>;

    Batch();

    /// Clears the whole framebuffer.
    void begin(const Target& target, const Color& background);

    const Clip& clip() const { return clip_; }
    void setClip(const Clip& clip);
    void setMaterial(const Material& material);
    void add(Quad quad);
    void flush();

    /// Since `begin`.
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quadsDrawn_; }

private:
    void draw();
    void startCall();
    void applyMaterial(const Shader::Uniforms& uniforms) const;
    void applyClip(const Shader::Uniforms& uniforms) const;

    std::map<Shader::Features, Shader> shaders_;
    std::vector<Quad> quads_;
    std::vector<GLushort> indexes_;
    Target target_;
    Material material_;
    int mostPictures_;
    std::vector<GLuint> pictures_;  ///< The textures of the quads gathered, by unit.
    float picture_ = 0;             ///< The material's unit.
    bool alone_ = false;            ///< A quad gathered shares its call with one texture at most.
    Clip clip_;
    int drawCalls_ = 0;
    int quadsDrawn_ = 0;
};

}  // namespace engine
