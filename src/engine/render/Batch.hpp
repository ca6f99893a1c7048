#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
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

/// Gathers quads into calls, and hands the calls to OpenGL in order at `flush`. A quad joins the
/// latest call that takes its clip, material and texture, as long as nothing in the calls after
/// that one lies under it, so that the picture is the same as if each were drawn in turn. What an
/// opaque upright quad hides wholly is left out, and plain quads are cut round it.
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

    /// From this many pixels on, leaving out the blending, or the choice among textures, saves
    /// more than another draw call costs.
    static constexpr double kLargeArea = 128 * 128;

    /// `send` is given each texture's name before a call draws from it.
    explicit Batch(std::function<void(GLuint)> send);

    /// Clears the whole framebuffer.
    void begin(const Target& target, const Color& background);

    const Clip& clip() const { return clip_; }
    void setClip(const Clip& clip) { clip_ = clip; }
    void setMaterial(const Material& material) { material_ = material; }
    void add(Quad quad);
    void flush();

    /// Whether anything gathered may lie under the box, in the target's pixels.
    bool liesOverAny(const Bounds& box);

    /// Since `begin`.
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quadsDrawn_; }

private:
    /// Quads drawn by one call, in the order they came.
    struct Call {
        Material material;
        Clip clip;
        std::vector<GLuint> pictures;  ///< By unit.
        bool alone = false;            ///< A quad in it shares its call with one texture at most.
        std::vector<Quad> quads;
        std::vector<Bounds> boxes;  ///< Of the quads, in the target's pixels.
        Bounds box;                 ///< Of them all.
        double area = 0;            ///< Of the boxes, in pixels.
    };

    void leaveOutUnder(const Bounds& opaque);
    static std::size_t cut(Call& call, std::size_t quad, const Bounds& hole);
    Call& callFor(const Bounds& box);
    std::optional<std::size_t> unitIn(const Call& call, const Bounds& box) const;
    Call& openCall();
    /// The calls waiting to be drawn, from the oldest.
    Call& waiting(std::size_t index);
    Shader::Features featuresFor(const Call& call) const;
    void draw(const Call& call);
    void applyMaterial(const Call& call, const Shader::Uniforms& uniforms) const;
    void applyClip(const Clip& clip, const Shader::Uniforms& uniforms) const;

    std::function<void(GLuint)> send_;
    std::map<Shader::Features, Shader> shaders_;
    std::vector<GLushort> indexes_;
    Target target_;
    int mostPictures_;
    ShaderPrecision precision_;
    Material material_;
    Clip clip_;
    /// A ring, whose calls keep their memory from frame to frame.
    std::vector<Call> calls_;
    std::size_t oldest_ = 0;
    std::size_t waiting_ = 0;
    int drawCalls_ = 0;
    int quadsDrawn_ = 0;
    bool drawnAFrame_ = false;
};

}  // namespace engine
