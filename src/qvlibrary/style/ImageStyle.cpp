/*
 * Describes a sprite sheet by its paths and resolves it on demand. A sheet that came loaded is
 * used as it is; otherwise load() and info() look it up on every call and store nothing here.
 */
#include "qvlibrary/style/ImageStyle.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"

namespace qv {

// The last extension goes and slashes become dots: "assets/ui/main.png" gives "assets.ui.main".
// sheetInfo is derived from imageSheet, so imageSheet must stay declared first.
SpriteSheet::SpriteSheet(std::string imageFile)
    : imageSheet(std::move(imageFile)), sheetInfo(imageSheet.substr(0, imageSheet.rfind('.'))) {
    std::ranges::replace(sheetInfo, '/', '.');
}

SpriteSheet::SpriteSheet(std::string imageFile, std::string sheetInfoPath)
    : imageSheet(std::move(imageFile)), sheetInfo(std::move(sheetInfoPath)) {}

ImageStyle SpriteSheet::frame(std::string name) const {
    return {.name = std::move(name), .sheet = *this};
}

Ref<const ImageSheet> SpriteSheet::load() const {
    return loaded_ ? loaded_ : newImageSheet(imageSheet, sheetInfo);
}

Ref<const SheetInfo> SpriteSheet::info() const {
    auto info = loaded_ ? loaded_->info() : scaledImageSheet(sheetInfo);
    ensure(info, R"(ERROR : QVStyle : cant find sheet data "{}")", sheetInfo);
    return info;
}

}  // namespace qv
