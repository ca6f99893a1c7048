#include "engine/render/Shader.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
uniform vec4 projection;
varying vec2 vUv;
varying vec4 vTint;
#if MASKS > 0
uniform mat3 toMask[MASKS];
varying vec2 vMask[MASKS];
#endif

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    vUv = uv;
    vTint = tint;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) vMask[i] = (toMask[i] * vec3(position, 1.0)).xy;
#endif
}
)";

constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 vUv;
varying vec4 vTint;
uniform sampler2D picture;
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
    vec4 color = texture2D(picture, tile.xy + inTile * tile.zw);
#elif TEXTURED
    vec4 color = texture2D(picture, vUv);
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

void attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{defines.c_str(), source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(const Shader::Features& features) {
    const std::string defines = fmt::format(
        "#define TEXTURED {:d}\n#define TINTED {:d}\n#define PATTERNED {:d}\n"
        "#define FILTERED {:d}\n#define MASKS {}\n",
        features.textured, features.tinted, features.patterned, features.filtered, features.masks);
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, defines, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, defines, kFragmentSource);
    glBindAttribLocation(program, Shader::kPosition, "position");
    glBindAttribLocation(program, Shader::kUv, "uv");
    glBindAttribLocation(program, Shader::kTint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("cannot build a shader: {}", log.data()));
}

}  // namespace

Shader::Shader(const Features& features) : program_(link(features)) {
    const auto find = [this](const char* name) { return glGetUniformLocation(program_, name); };
    uniforms_ = {find("projection"), find("tile"), find("wrap"), find("colorMatrix"),
                 find("toMask")};
    glUseProgram(program_);
    for (int i = 0; i < features.masks; ++i) {
        glUniform1i(find(fmt::format("masks[{}]", i).c_str()), kFirstMaskUnit + i);
    }
}

const Shader::Uniforms& Shader::use() const {
    glUseProgram(program_);
    return uniforms_;
}

}  // namespace engine
