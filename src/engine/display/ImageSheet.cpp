/*
 * Joins an opened texture to the description of its frames, looks frames up by index or name, and
 * turns their stored rectangles into texture coordinates. Both lookups throw `std::out_of_range`
 * when they find nothing.
 */
#include "engine/display/ImageSheet.hpp"

#include <fmt/format.h>

#include "engine/base/Runtime.hpp"
#include "engine/display/Textures.hpp"

namespace engine {

ImageSheet::ImageSheet(std::string file, Ref<const SheetInfo> info, Directory directory)
    : file_(std::move(file)),
      info_(std::move(info)),
      texture_(require<Textures>().open(file_, directory)),
      contentSize_(info_->contentSize()) {
    // `uv` divides by both sides, so a description without a usable size falls back on the
    // texture's.
    if (contentSize_.width <= 0 || contentSize_.height <= 0) contentSize_ = texture_->contentSize();
}

const SheetFrame& ImageSheet::frame(int index) const {
    if (index < 0 || index >= std::ssize(info_->frames())) {
        throw std::out_of_range(fmt::format("the sheet {} has no frame {}", file_, index));
    }
    return info_->frames()[index];
}

int ImageSheet::indexOf(std::string_view frameName) const {
    if (const auto index = info_->getFrameIndex(frameName)) return *index;
    throw std::out_of_range(fmt::format("the sheet {} has no frame {}", file_, frameName));
}

// With a content size of 200 by 100, a frame stored at (50, 0) and measuring 50 by 100 gives 0.25,
// 0, 0.5, 1.
Bounds ImageSheet::uv(int index) const {
    const SheetFrame& stored = frame(index);
    const auto [width, height] = contentSize_;
    return {stored.x / width, stored.y / height, (stored.x + stored.width) / width,
            (stored.y + stored.height) / height};
}

Ref<ImageSheet> loadImageSheet(const std::string& file) {
    const std::string description = std::filesystem::path(file).replace_extension(".json");
    return std::make_shared<ImageSheet>(file, loadSheetInfo(description));
}

}  // namespace engine
