#pragma once

#include <memory>
#include <string>

#include "engine/display/Pixels.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

class DisplayObject;

struct RenderStats {
    std::size_t textureBytes = 0;  ///< On the graphics card now.
    int drawCalls = 0;             ///< Of the last frame.
    int quads = 0;
};

/// A part of the window's framebuffer, measured in its pixels from its bottom left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// Draws the stage, and the overlay above it, with OpenGL ES 2. It is made when something is first
/// drawn: see `GlContext`.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the window to black, and scales the device's screen into the viewport.
    void drawToWindow(const Viewport& viewport);

    /// Draws a frame at the device's resolution without showing it, and waits until it is finished.
    void drawOffscreen();

    Pixels screenshot();

    /// The object alone on a transparent ground, as large as it is on the device's screen, and
    /// whole even where it lies outside the screen. Throws when it has no size.
    Pixels capture(const DisplayObject& object);

    RenderStats stats() const;

private:
    struct Resources;

    std::unique_ptr<Resources> resources_;
};

/// Writes `Renderer::capture` of the object as a PNG file.
void saveCapture(const DisplayObject& object, const std::string& file,
                 Directory directory = Directory::documents);

}  // namespace engine
