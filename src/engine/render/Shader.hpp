#pragma once

#include <compare>

#include <GLES2/gl2.h>

namespace engine {

/// The program for one combination of features. Each has a program of its own, because on a
/// software rasteriser every instruction is paid for at every pixel.
class Shader {
public:
    struct Features {
        bool textured = false;
        bool tinted = true;
        bool patterned = false;
        bool filtered = false;
        int masks = 0;

        auto operator<=>(const Features&) const = default;
    };

    enum Attribute : GLuint { kPosition, kUv, kTint };

    /// The picture is on texture unit 0, and the masks on the units after it.
    static constexpr int kFirstMaskUnit = 1;

    struct Uniforms {
        GLint projection;
        GLint tile;
        GLint wrap;
        GLint colorMatrix;
        GLint toMask;
    };

    explicit Shader(const Features& features);
    ~Shader() { glDeleteProgram(program_); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const Uniforms& use() const;

private:
    GLuint program_;
    Uniforms uniforms_;
};

}  // namespace engine
