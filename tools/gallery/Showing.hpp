#pragma once

#include "desktop/launch/Session.hpp"
#include "desktop/launch/TemporaryFolder.hpp"
#include "engine/display/Pixels.hpp"
#include "gallery/Page.hpp"
#include "gallery/PageList.hpp"

namespace desktop {
class Window;
}

namespace gallery {

/// A launch of the library in the game's configuration, on an empty data folder, with one page on
/// its stage. There is one at a time.
class Showing {
public:
    Showing(const PageEntry& entry, PixelSize screen, desktop::Window* window = nullptr);

    desktop::Session& session() { return session_; }

    /// Runs the page for its settling time, and draws it.
    Pixels takePicture();

private:
    desktop::TemporaryFolder dataFolder_;
    desktop::Session session_;
    Ref<Page> page_;
};

}  // namespace gallery
