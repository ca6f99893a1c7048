#include "engine/render/GpuTextures.hpp"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Pixels whitePixel() {
    Pixels pixels({1, 1});
    std::ranges::fill(pixels.rgba, 255);
    return pixels;
}

}  // namespace

GLuint makeGlTexture(PixelSize size, const std::uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba);
    return name;
}

GpuTexture::GpuTexture(Pixels pixels, const std::shared_ptr<TextureShelf>& shelf,
                       std::string picture)
    : size_(pixels.size),
      opaque_(pixels.premultiply()),
      bytes_(pixels.rgba.size()),
      shelf_(shelf),
      picture_(std::move(picture)),
      name_(makeGlTexture(pixels.size, pixels.rgba.data())) {
    shelf->counted(bytes_);
    shelf->startUsing(*this);
}

GpuTexture::GpuTexture(PixelSize size, const std::shared_ptr<TextureShelf>& shelf,
                       std::string picture)
    : size_(size),
      opaque_(false),
      bytes_(static_cast<std::size_t>(size.width) * size.height * 4),
      shelf_(shelf),
      picture_(std::move(picture)),
      name_(makeGlTexture(size, nullptr)) {
    shelf->counted(bytes_);
    shelf->startUsing(*this);
}

GpuTexture::GpuTexture(TextureShelf::Kept kept, const std::shared_ptr<TextureShelf>& shelf)
    : size_(kept.size),
      opaque_(kept.opaque),
      bytes_(kept.bytes),
      shelf_(shelf),
      picture_(std::move(kept.picture)),
      name_(kept.name) {
    shelf->startUsing(*this);
}

void GpuTexture::fill(PictureBands& bands) {
    // A texture that is not whole is never kept.
    std::string picture = std::exchange(picture_, {});
    bool opaque = true;
    int top = 0;
    glBindTexture(GL_TEXTURE_2D, name_);
    for (Pixels band = bands.next(); !band.rgba.empty(); band = bands.next()) {
        if (band.size.width != size_.width || top + band.size.height > size_.height) break;
        opaque = band.premultiply() && opaque;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.size.width, band.size.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, band.rgba.data());
        top += band.size.height;
    }
    if (top != size_.height) throw std::runtime_error("the bands are not the picture's size");
    opaque_ = opaque;
    picture_ = std::move(picture);
}

void GpuTexture::letGo() {
    if (!picture_.empty()) shelve();
}

GpuTexture::~GpuTexture() {
    shelve();
}

void GpuTexture::shelve() {
    const auto shelf = shelf_.lock();
    if (!shelf || name_ == 0) return;
    shelf->stopUsing(*this);
    shelf->keep({.picture = std::move(picture_),
                 .name = std::exchange(name_, 0),
                 .size = size_,
                 .opaque = opaque_,
                 .bytes = bytes_});
}

GpuTextures::GpuTextures() : white_({1, 1}, whitePixel) {}

const GpuTexture& GpuTextures::of(const Texture& texture) {
    auto& upload = texture.upload();
    if (!upload || static_cast<GpuTexture&>(*upload).gone()) upload = this->upload(texture);
    auto& uploaded = static_cast<GpuTexture&>(*upload);
    uploaded.drawnIn(frame_);
    return uploaded;
}

void GpuTextures::frameDrawn() {
    // Letting go takes a texture off the list, which is walked from its end so that what is left
    // to walk stays where it was.
    const std::vector<GpuTexture*>& inUse = shelf_->inUse();
    for (std::size_t index = inUse.size(); index-- > 0;) {
        if (inUse[index]->lastDrawn() != frame_) inUse[index]->letGo();
    }
    ++frame_;
}

std::unique_ptr<GpuTexture> GpuTextures::upload(const Texture& texture) {
    if (auto kept = shelf_->take(texture.picture())) {
        if (kept->size == texture.pixelSize()) {
            return std::make_unique<GpuTexture>(std::move(*kept), shelf_);
        }
        shelf_->remove(kept->name, kept->bytes);
    }
    try {
        if (const auto bands = texture.loadInBands()) {
            auto uploaded =
                std::make_unique<GpuTexture>(texture.pixelSize(), shelf_, texture.picture());
            uploaded->fill(*bands);
            return uploaded;
        }
    } catch (const std::exception&) {
        // Read whole instead, which reports what is wrong with the picture.
    }
    return std::make_unique<GpuTexture>(texture.load(), shelf_, texture.picture());
}

}  // namespace engine
