#include "gallery/Showing.hpp"

#include <unistd.h>

#include "desktop/standins/StandIns.hpp"
#include "engine/base/AppSettings.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"
#include "game/startup/Configuration.hpp"
#include "qvlibrary/startup/QVLibrary.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace gallery {

Showing::DataFolder::DataFolder()
    : path(std::filesystem::temp_directory_path() / fmt::format("trimtide-gallery-{}", getpid())) {}

Showing::DataFolder::~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Showing::Showing(const PageEntry& entry, PixelSize screen) {
    const auto& files = runtime_.provide<Files>(shippedResources(), dataFolder_.path);
    const auto settings = files.read("settings.json", Directory::resource);
    runtime_.provide<AppSettings>(parseJson(settings.value()).value());
    runtime_.provide<Screen>(screen);
    desktop::installStandIns();
    game::configure(game::shippedBuild());
    require<QVLibrary>();
    require<QVBitmapText>().overwriteDisplayNewText();

    page_ = make<Page>();
    entry.show(*page_);
}

Showing::~Showing() {
    page_.reset();
    require<Stage>().clear();
}

Pixels Showing::takePicture() {
    const Millis end = launchTime() + page_->settleTime;
    do {
        require<Frames>().step();
    } while (launchTime() < end);
    return require<Renderer>().screenshot();
}

}  // namespace gallery
