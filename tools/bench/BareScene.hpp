#pragma once

#include <vector>

#include <GLES2/gl2.h>

#include "engine/base/Geometry.hpp"
#include "engine/render/GlContext.hpp"

namespace bench {

/// The sprite scene in direct OpenGL calls, as cheaply as it can be drawn: one call for the
/// background, with no blending, and one for all the sprites. All that it makes goes with its
/// context.
class BareScene {
public:
    BareScene();

    /// Returns when the frame is finished.
    void draw(int frame);

private:
    struct Vertex {
        float x, y, u, v;
    };

    void addQuad(engine::Vec2 center, engine::Size size);
    void flush(GLuint texture);

    engine::WindowlessContext context_;
    GLuint background_ = 0;
    GLuint sprite_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace bench
