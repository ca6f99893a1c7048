/*
 * Starts the library for one page, builds that page and steps its frames until the picture is due.
 */
#include "gallery/Showing.hpp"

#include "desktop/window/Window.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"
#include "game/startup/Configuration.hpp"
#include "qvlibrary/startup/QVLibrary.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace gallery {

// The members' order matters: the folder must exist before the session uses its path, and the page
// is destroyed before both.
Showing::Showing(const PageEntry& entry, PixelSize screen, desktop::Window* window)
    : session_({.dataFolder = dataFolder_.path(), .screen = screen}) {
    if (window) window->attach();
    game::configure(game::shippedBuild());
    require<QVLibrary>();
    require<QVBitmapText>().overwriteDisplayNewText();

    page_ = make<Page>();
    entry.show(*page_);
}

Pixels Showing::takePicture() {
    const Millis end = launchTime() + page_->settleTime;
    // Steps before it checks the time, so a page with no settling time still gets one frame.
    do {
        require<Frames>().step();
    } while (launchTime() < end);
    return require<Renderer>().screenshot();
}

}  // namespace gallery
