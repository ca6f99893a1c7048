/*
 * Builds an OpenGL program for a set of features by putting #define lines in front of shared GLSL
 * sources, so that a feature switched off is compiled out. link() assembles the parts and throws
 * with the log on failure. The constructor then looks up the uniforms and ties the samplers to
 * texture units; use() makes the program current and returns the locations for the caller to fill
 * in.
 */
#include "engine/render/Shader.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// Positions arrive in pixels: projection.xy scales and projection.zw shifts them into clip space,
// and toMask turns the same pixels into mask coordinates.
constexpr const char* kVertexSource = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
attribute float picture;
uniform vec4 projection;
varying vec2 vUv;
varying vec4 vTint;
varying float vPicture;
#if MASKS > 0
uniform mat3 toMask[MASKS];
varying vec2 vMask[MASKS];
#endif

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    vUv = uv;
    vTint = tint;
    vPicture = picture;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) vMask[i] = (toMask[i] * vec3(position, 1.0)).xy;
#endif
}
)";

// GLSL ES gives floats in fragment shaders no default precision, so one of these two must stand
// before the first float declaration.
constexpr const char* kHighPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* kDefaultPrecision = "\nprecision mediump float;\n";

constexpr const char* kFragmentHead = R"(
varying vec2 vUv;
varying vec4 vTint;
varying float vPicture;
uniform sampler2D pictures[PICTURES];
)";

// A repeated coordinate of 1.25 becomes 0.25, a mirrored one 0.75 and a clamped one 1; tile then
// places it within the texture. A mask gives its red channel and counts as zero outside 0..1, so
// its edge texels do not smear outwards. It scales all four components, as premultiplied colour
// requires.
constexpr const char* kFragmentSource = R"(
uniform vec4 tile;  // The corner and the size.
uniform vec4 wrap;  // For each axis, whether it is mirrored; then whether it is clamped.
uniform mat3 colorMatrix;
#if MASKS > 0
uniform sampler2D masks[MASKS];
varying vec2 vMask[MASKS];
#endif

void main() {
#if PATTERNED
    vec2 inTile = mix(fract(vUv), 1.0 - abs(mod(vUv, 2.0) - 1.0), wrap.xy);
    inTile = mix(inTile, clamp(vUv, 0.0, 1.0), wrap.zw);
    vec4 color = picked(tile.xy + inTile * tile.zw);
#elif TEXTURED
    vec4 color = picked(vUv);
#else
    vec4 color = vec4(1.0);
#endif
#if TINTED
    color *= vTint;
#endif
#if FILTERED
    color.rgb = colorMatrix * color.rgb;
#endif
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        vec2 inside = step(abs(vMask[i] - 0.5), vec2(0.5));
        color *= texture2D(masks[i], vMask[i]).r * inside.x * inside.y;
    }
#endif
    gl_FragColor = color;
}
)";

/// A sampler of an array is chosen by a constant, so the corner's picture picks one in a chain.
std::string pickerOf(int pictures) {
    std::string picker = "vec4 picked(vec2 at) {\n";
    // Three pictures give the tests vPicture < 0.5 and < 1.5, with the last picture as the
    // fallback. The halves leave room for interpolation error.
    for (int i = 0; i + 1 < pictures; ++i) {
        picker +=
            fmt::format("    if (vPicture < {}.5) return texture2D(pictures[{}], at);\n", i, i);
    }
    return picker + fmt::format("    return texture2D(pictures[{}], at);\n}}\n", pictures - 1);
}

void attach(GLuint program, GLenum stage, const std::vector<const char*>& parts) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deletion is deferred while the shader is attached, so it goes with the program.
    glDeleteShader(shader);
}

GLuint link(const Shader::Features& features, ShaderPrecision precision) {
    const std::string defines = fmt::format(
        "#define TEXTURED {:d}\n#define TINTED {:d}\n#define PATTERNED {:d}\n"
        "#define FILTERED {:d}\n#define MASKS {}\n#define PICTURES {}\n",
        features.textured, features.tinted, features.patterned, features.filtered, features.masks,
        features.pictures);
    const std::string picker = pickerOf(features.pictures);
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, {defines.c_str(), kVertexSource});
    attach(program, GL_FRAGMENT_SHADER,
           {defines.c_str(), precision.high ? kHighPrecision : kDefaultPrecision, kFragmentHead,
            picker.c_str(), kFragmentSource});
    // Bindings take effect at the next link, so they must precede glLinkProgram.
    glBindAttribLocation(program, Shader::kPosition, "position");
    glBindAttribLocation(program, Shader::kUv, "uv");
    glBindAttribLocation(program, Shader::kTint, "tint");
    glBindAttribLocation(program, Shader::kPicture, "picture");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // The destructor does not run when the constructor throws, so the program is released here,
    // once its log has been copied.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("cannot build a shader: {}", log.data()));
}

}  // namespace

Shader::Shader(const Features& features, int firstMaskUnit, ShaderPrecision precision)
    : program_(link(features, precision)) {
    const auto find = [this](const char* name) { return glGetUniformLocation(program_, name); };
    // The order must match Uniforms. A uniform that this program lacks gets -1, which glUniform
    // calls ignore.
    uniforms_ = {find("projection"), find("tile"), find("wrap"), find("colorMatrix"),
                 find("toMask")};
    // glUniform1i writes to the current program, which then keeps its sampler units.
    glUseProgram(program_);
    for (int i = 0; i < features.pictures; ++i) {
        glUniform1i(find(fmt::format("pictures[{}]", i).c_str()), i);
    }
    for (int i = 0; i < features.masks; ++i) {
        glUniform1i(find(fmt::format("masks[{}]", i).c_str()), firstMaskUnit + i);
    }
}

const Shader::Uniforms& Shader::use() const {
    glUseProgram(program_);
    return uniforms_;
}

}  // namespace engine
