#pragma once

#include <filesystem>

#include "engine/display/Pixels.hpp"
#include "gallery/Page.hpp"
#include "gallery/PageList.hpp"

namespace gallery {

/// A launch of the library in the game's configuration, on an empty data folder, with one page on
/// its stage. There is one at a time.
class Showing {
public:
    Showing(const PageEntry& entry, PixelSize screen);
    ~Showing();

    /// Runs the page for its settling time, and draws it.
    Pixels takePicture();

private:
    /// Goes with all that is in it.
    struct DataFolder {
        DataFolder();
        ~DataFolder();

        std::filesystem::path path;
    };

    DataFolder dataFolder_;
    Runtime runtime_;
    Ref<Page> page_;
};

}  // namespace gallery
