/*
 * Drives a drawing from start to end: the batch begins on a target, a Painter walks the tree, and
 * the batch is flushed before the result is used. Window and offscreen drawing share drawScreen(),
 * while capture() paints one object onto a framebuffer of its own through the same batch and
 * textures. The offscreen framebuffer is kept between calls and replaced when the screen's pixel
 * size changes.
 */
#include "engine/render/Renderer.hpp"

#include "engine/display/Screen.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/GlContext.hpp"
#include "engine/render/Painter.hpp"

namespace engine {
namespace {

constexpr double kLongestCaptureSide = 4096;

/// The whole pixels that a length takes up, rounding errors aside.
int pixelsFor(double length) {
    // Written as a negated range so that NaN is refused as well.
    if (!(length > 0.01 && length <= kLongestCaptureSide)) {
        throw std::invalid_argument("a display object that is empty or huge cannot be captured");
    }
    // The slack of 0.01 absorbs rounding noise: 100.005 gives 100 pixels, 100.2 gives 101.
    return static_cast<int>(std::ceil(length - 0.01));
}

}  // namespace

struct Renderer::Resources {
    void drawScreen(const Target& target) {
        const Stage& stage = require<Stage>();
        batch.begin(target, Color::grey(0));
        // begin() has to come first, because the screen is fitted into the scissor that the batch
        // holds afterwards.
        Painter painter(
            batch, textures,
            Transform::between(require<Screen>().visibleBounds(), batch.clip().scissor));
        painter.child(stage);
        painter.child(stage.overlay());
        batch.flush();
        textures.frameDrawn();
    }

    // Declared before the batch, whose callback uses it, so that it is destroyed after the batch.
    GpuTextures textures;
    Batch batch{[this](GLuint name) { textures.send(name); }};
    std::optional<Framebuffer> offscreen;
};

Renderer::Renderer() {
    if (!findModule<GlContext>()) Runtime::current().provide<GlContext, WindowlessContext>();
    resources_ = std::make_unique<Resources>();
}

Renderer::~Renderer() = default;

void Renderer::drawToWindow(const Viewport& viewport) {
    resources_->drawScreen({.x = viewport.x, .y = viewport.y, .size = viewport.size});
}

void Renderer::drawOffscreen() {
    const PixelSize size = require<Screen>().pixelSize();
    auto& offscreen = resources_->offscreen;
    if (!offscreen || offscreen->size() != size) offscreen.emplace(size);
    resources_->drawScreen({.framebuffer = offscreen->name(), .size = size});
    glFinish();
}

Pixels Renderer::screenshot() {
    drawOffscreen();
    return resources_->offscreen->read();
}

Pixels Renderer::capture(const DisplayObject& object) {
    const double scale = require<Screen>().pixelsPerUnit();
    const Bounds bounds = object.contentBounds();
    const Framebuffer canvas(
        {pixelsFor(bounds.width() * scale), pixelsFor(bounds.height() * scale)});
    // Applied from right to left: the parent's coordinates to content units, the object's corner
    // to the origin, then units to pixels. child() adds the object's own transform, so this one
    // starts at its parent.
    const Transform toPixels = Transform::scaling(scale, scale) *
                               Transform::translation({-bounds.xMin, -bounds.yMin}) *
                               (object.parent() ? object.parent()->toContent() : Transform{});

    Batch& batch = resources_->batch;
    batch.begin({.framebuffer = canvas.name(), .size = canvas.size()}, Color::grey(0, 0));
    Painter(batch, resources_->textures, toPixels).child(object);
    batch.flush();
    resources_->textures.painted();
    Pixels pixels = canvas.read();
    // Painter writes premultiplied colours, which on a transparent ground must be divided by their
    // alpha to become plain ones.
    pixels.unpremultiply();
    return pixels;
}

RenderStats Renderer::stats() const {
    return {resources_->textures.bytes(), resources_->batch.drawCalls(), resources_->batch.quads()};
}

void saveCapture(const DisplayObject& object, const std::string& file, Directory directory) {
    require<Files>().write(file, directory, encodePng(require<Renderer>().capture(object)));
}

}  // namespace engine
