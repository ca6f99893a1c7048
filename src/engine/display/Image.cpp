/*
 * Shows either a whole texture or one frame of a sheet, and a null `sheet_` means the former.
 * `size_` is what is shown and `naturalSize_` what the picture measures unstretched; drawing a
 * frame and changing frames both work from their ratio.
 */
#include "engine/display/Image.hpp"

#include "engine/display/Canvas.hpp"
#include "engine/display/Textures.hpp"

namespace engine {
namespace {

// A natural side of 0 counts as unstretched, which avoids dividing by it.
double ratio(double shown, double natural) {
    return natural > 0 ? shown / natural : 1;
}

Ref<const ImageSheet> checked(Ref<const ImageSheet> sheet) {
    if (!sheet) throw std::invalid_argument("there is no sheet to take an image from");
    return sheet;
}

}  // namespace

Image::Image(std::string file, Directory directory)
    : file_(std::move(file)),
      texture_(require<Textures>().open(file_, directory)),
      naturalSize_(texture_->contentSize()),
      size_(naturalSize_) {}

Image::Image(std::string file, Size size, Directory directory) : Image(std::move(file), directory) {
    size_ = size;
}

Image::Image(Ref<const ImageSheet> sheet, int frameIndex) : sheet_(checked(std::move(sheet))) {
    showFrame(frameIndex);
}

// The sheet is checked here because `indexOf` is called on it before the other constructor runs.
Image::Image(const Ref<const ImageSheet>& sheet, std::string_view frameName)
    : Image(sheet, checked(sheet)->indexOf(frameName)) {}

// A 100 by 50 frame shown at 200 by 50 makes an 80 by 40 one appear at 160 by 40. A missing sheet
// or frame throws before any member changes.
void Image::showFrame(int frameIndex) {
    const Size natural = checked(sheet_)->frame(frameIndex).size();
    size_ = {natural.width * ratio(size_.width, naturalSize_.width),
             natural.height * ratio(size_.height, naturalSize_.height)};
    naturalSize_ = natural;
    frameIndex_ = frameIndex;
}

// A side that is not given keeps its present length.
void Image::resize(std::optional<double> width, std::optional<double> height) {
    size_ = {width.value_or(size_.width), height.value_or(size_.height)};
}

std::optional<Bounds> Image::localBounds() const {
    return centeredBox(size_);
}

void Image::draw(Canvas& canvas) const {
    if (!sheet_) return canvas.quad(*texture_, kWholeTexture, centeredBox(size_), fillColor());
    canvas.frame(*sheet_, frameIndex_, fillColor(),
                 Transform::scaling(ratio(size_.width, naturalSize_.width),
                                    ratio(size_.height, naturalSize_.height)));
}

std::vector<Description> Image::describe() const {
    if (!sheet_) return {{Description::Kind::file, file_, centeredBox(size_)}};
    return {{Description::Kind::frame, sheetFrame()->name, centeredBox(size_)}};
}

}  // namespace engine
