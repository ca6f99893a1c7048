#include "desktop/window/Window.hpp"

#include <csignal>
#include <fstream>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/display/Screen.hpp"
#include "engine/render/GlContext.hpp"

namespace desktop {
namespace {

/// Of the display's free area; the rest is for the title bar and a margin.
constexpr double kLargestShare = 0.9;
constexpr PixelSize kSmallestArea{160, 160};

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Pixel for pixel, unless the display is too small for that.
PixelSize firstSize(PixelSize screen) {
    SDL_Rect free{};
    if (SDL_GetDisplayUsableBounds(0, &free) != 0) return screen;
    const PixelSize room{std::min(screen.width, static_cast<int>(free.w * kLargestShare)),
                         std::min(screen.height, static_cast<int>(free.h * kLargestShare))};
    return fitInto(room, screen).size;
}

SDL_Window* openWindow(const std::string& title, PixelSize screen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = firstSize(screen);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) fail("cannot open a window");
    return window;
}

}  // namespace

Viewport fitInto(PixelSize area, PixelSize screen) {
    const double scale = std::min(static_cast<double>(area.width) / screen.width,
                                  static_cast<double>(area.height) / screen.height);
    const auto scaled = [scale](int side) {
        return std::max(static_cast<int>(std::lround(side * scale)), 1);
    };
    const PixelSize size{scaled(screen.width), scaled(screen.height)};
    return {(area.width - size.width) / 2, (area.height - size.height) / 2, size};
}

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing. The environment overrides
    // this.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL turns these into its quit event, but only when it finds them at their defaults.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize screen)
    : screen_(screen),
      title_(title),
      window_(openWindow(title, screen), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("cannot draw with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    const PixelSize smallest = fitInto(kSmallestArea, screen).size;
    SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
    setIcon();
}

Window::~Window() = default;

void Window::attach() {
    require<GlContext>();
}

void Window::setTitle(const std::string& title) {
    title_ = title;
    SDL_SetWindowTitle(window_.get(), (notice_.empty() ? title : notice_ + " - " + title).c_str());
}

void Window::setNotice(const std::string& notice) {
    if (std::exchange(notice_, notice) == notice) return;
    setTitle(title_);
    SDL_FlashWindow(window_.get(), notice.empty() ? SDL_FLASH_CANCEL : SDL_FLASH_UNTIL_FOCUSED);
}

void Window::draw() {
    if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());
    require<Renderer>().drawToWindow(fitInto(drawableSize(), screen_));
    SDL_GL_SwapWindow(window_.get());
}

void Window::hide() {
    shown_ = true;
    SDL_HideWindow(window_.get());
}

Vec2 Window::toContent(Vec2 point) const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    const Viewport view = fitInto(size, screen_);
    return require<Screen>().pixelToContent(
        {(point.x - view.x) * screen_.width / view.size.width,
         (point.y - view.y) * screen_.height / view.size.height});
}

void Window::setIcon() {
    std::ifstream file(shippedResources() / "icon.png", std::ios::binary);
    auto icon = decodePicture(std::string(std::istreambuf_iterator<char>(file), {}));
    if (!icon) return;
    if (icon->alpha == Alpha::premultiplied) icon->unpremultiply();
    const auto [width, height] = icon->size;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace desktop
