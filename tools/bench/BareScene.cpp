/*
 * Draws a background and many sprites with direct OpenGL calls into an off-screen texture. The
 * constructor sets up textures, framebuffer, program and blending once, and `draw` relies on that
 * state staying bound. Quads are gathered in `vertices_` and sent in one call per texture. A GL
 * context must be current before a scene is constructed.
 */
#include "bench/BareScene.hpp"

#include <stdexcept>

#include "bench/SpriteScene.hpp"

namespace bench {

using namespace engine;
using scene::kScreen;

namespace {

constexpr const char* kVertexShader = R"(
    attribute vec4 vertex;
    varying vec2 uv;
    void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, kVertexShader},
                                       std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A location takes effect at the next link, so it must be bound before it. Attribute 0 is the
    // one that the constructor enables and `flush` fills.
    glBindAttribLocation(program, 0, "vertex");
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint newTexture(Pixels pixels) {
    // Goes with the blend function set in the constructor, which adds the source colour without
    // multiplying it by its alpha.
    pixels.premultiply();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps; without them the texture would be incomplete and would
    // not show its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.size.width, pixels.size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    return texture;
}

void useFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The texture made here is the picture that is drawn into, and the framebuffer stays bound for
    // later draws.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           newTexture(Pixels(kScreen)), 0);
    glViewport(0, 0, kScreen.width, kScreen.height);
}

}  // namespace

BareScene::BareScene()
    : background_(newTexture(scene::background())), sprite_(newTexture(scene::sprite())) {
    useFramebuffer();
    useProgram();
    glEnableVertexAttribArray(0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A trial frame brings out errors before `glGetError` is asked. A shader that does not compile
    // is caught here too, since its program cannot be linked or used.
    draw(0);
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the bare scene cannot be drawn");
}

void BareScene::draw(int frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    // The background covers the whole screen, so it needs no blending; the sprites over it do.
    glDisable(GL_BLEND);
    addQuad({kScreen.width / 2.0, kScreen.height / 2.0}, {kScreen.width, kScreen.height});
    flush(background_);

    glEnable(GL_BLEND);
    for (int i = 0; i < scene::kSprites; ++i) {
        addQuad(scene::placeOf(i, frame), {scene::kSpriteSide, scene::kSpriteSide});
    }
    flush(sprite_);
    // Waits until the drawing is done; without it `draw` could return with commands still queued.
    glFinish();
}

void BareScene::addQuad(Vec2 center, Size size) {
    // Two triangles that share a diagonal, with corners that double as texture coordinates.
    constexpr std::pair<float, float> kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& [u, v] : kCorners) {
        const Vec2 pixel = center + Vec2{(u - 0.5) * size.width, (v - 0.5) * size.height};
        // Maps pixels to clip space: on a screen 800 wide, x = 0, 400 and 800 become -1, 0 and 1.
        // The y axis is not flipped, so pixel row 0 lies at -1.
        vertices_.push_back({static_cast<float>(2 * pixel.x / kScreen.width - 1),
                             static_cast<float>(2 * pixel.y / kScreen.height - 1), u, v});
    }
}

void BareScene::flush(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The pointer is set for each flush because the vector may have moved as it grew. The vertices
    // are read from it during the draw call, so they can be cleared right after.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace bench
