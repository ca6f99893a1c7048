/*
 * Keeps one window for the whole visit and builds a new showing and main loop for each page, until
 * the session is closed. There must be at least one page, as the first is read at once.
 */
#include "gallery/Browsing.hpp"

#include "desktop/window/MainLoop.hpp"
#include "gallery/Showing.hpp"

namespace gallery {

void browse(const std::vector<PageEntry>& pages, PixelSize screen) {
    desktop::Window window("Gallery", screen);
    const std::size_t count = pages.size();
    for (std::size_t page = 0;;) {
        window.setTitle(fmt::format("Gallery {}/{}: {}", page + 1, count, pages[page].name));
        Showing showing(pages[page], screen, &window);
        desktop::MainLoop loop(window, showing.session());
        loop.leavesAtKey = [&](std::string_view key) {
            if (key != "PageDown" && key != "PageUp") return false;
            // Adding `count - 1` steps back without taking the unsigned index below zero: from
            // page 0 of 5, (0 + 4) % 5 is 4.
            page = (page + (key == "PageDown" ? 1 : count - 1)) % count;
            return true;
        };
        loop.run();
        if (showing.session().closed()) return;
    }
}

}  // namespace gallery
