#pragma once

#include <memory>
#include <string>

#include "desktop/Prelude.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/render/Renderer.hpp"

struct SDL_Window;

namespace desktop {

/// The largest box of the screen's shape in the middle of an area.
Viewport fitInto(PixelSize area, PixelSize screen);

/// A resizable window that shows the device's screen. It stays hidden until it is first drawn, and
/// must outlast every runtime that draws in it.
class Window {
public:
    /// Throws when there is no display, or none that can draw.
    Window(const std::string& title, PixelSize screen);
    ~Window();

    /// Makes the current runtime draw with this window's context.
    void attach();

    void setTitle(const std::string& title);

    /// Puts a text before the title and asks for the player's attention; an empty one ends that.
    void setNotice(const std::string& notice);

    void draw();

    /// Takes the window off the screen for good, as the game ends, so that no window that cannot
    /// answer is left there while the saves go to the disk.
    void hide();

    /// Where a point of the window lies, in content units.
    Vec2 toContent(Vec2 point) const;

private:
    /// The connection to the display.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void setIcon();
    PixelSize drawableSize() const;

    PixelSize screen_;
    std::string title_;
    std::string notice_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool shown_ = false;
};

}  // namespace desktop
