#include "qvlibrary/core/display/Backgrounds.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {

Ref<Image> bgImageFromImageSheet(const Ref<const ImageSheet>& sheet, const FrameId& frame) {
    auto image = imageFromImageSheet(sheet, frame);
    ensure(image, "ERROR : QVUtil : bgImageFromImageSheet - '{}' has no such frame", sheet->file());
    image->setScale(fillProportion(screenWidth(), screenHeight(), image->width(), image->height()));
    return image;
}

Ref<Image> bgImageFromImageName(const std::string& file) {
    const auto [width, height] = require<BackgroundSize>();
    const double scale = fillProportion(screenWidth(), screenHeight(), width, height);
    auto image = make<Image>(file, Size{width * scale, height * scale});
    image->setPosition(centerX(), centerY());
    return image;
}

}  // namespace qv
