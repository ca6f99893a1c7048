#include "engine/render/GpuTextures.hpp"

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

GpuTexture::GpuTexture(Pixels pixels, const std::shared_ptr<std::size_t>& totalBytes)
    : opaque_(pixels.premultiply()),
      bytes_(pixels.rgba.size()),
      totalBytes_(totalBytes),
      name_(makeGlTexture(pixels.size, pixels.rgba.data())) {
    *totalBytes += bytes_;
}

GpuTexture::~GpuTexture() {
    if (const auto total = totalBytes_.lock()) {
        *total -= bytes_;
        glDeleteTextures(1, &name_);
    }
}

GpuTextures::GpuTextures() : white_({1, 1}, whitePixel) {}

const GpuTexture& GpuTextures::of(const Texture& texture) {
    auto& upload = texture.upload();
    if (!upload || static_cast<GpuTexture&>(*upload).orphaned()) {
        upload = std::make_unique<GpuTexture>(texture.load(), totalBytes_);
    }
    return static_cast<GpuTexture&>(*upload);
}

}  // namespace engine
