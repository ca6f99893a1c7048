#pragma once

#include <compare>

#include <GLES2/gl2.h>

namespace engine {

/// The application's float precision in fragment shaders: high only where it is asked for, and
/// then only where the device has it; the default otherwise.
struct ShaderPrecision {
    bool high = false;
};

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
        int pictures = 1;  ///< Textures that one call chooses among, each on a unit of its own.

        auto operator<=>(const Features&) const =
            default;  // NOLINT(modernize-use-nullptr): a false alarm
    };

    enum Attribute : GLuint { kPosition, kUv, kTint, kPicture };

    /// The pictures are on the first texture units, and the masks on those after the pictures.
    static constexpr int kMostPictures = 4;

    struct Uniforms {
        GLint projection;
        GLint tile;
        GLint wrap;
        GLint colorMatrix;
        GLint toMask;
    };

    Shader(const Features& features, int firstMaskUnit, ShaderPrecision precision);
    ~Shader() { glDeleteProgram(program_); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const Uniforms& use() const;

private:
    GLuint program_;
    Uniforms uniforms_;
};

}  // namespace engine
