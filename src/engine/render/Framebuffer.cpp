/*
 * Backs an offscreen render target with a texture and reads its pixels back; making it and reading
 * it both leave it bound as the current framebuffer.
 */
#include "engine/render/Framebuffer.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/GpuTextures.hpp"

namespace engine {

Framebuffer::Framebuffer(PixelSize size) : size_(size), texture_(makeGlTexture(size, nullptr)) {
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // A destructor does not run for an object whose constructor throws, so both names are
        // deleted here first.
        destroy();
        throw std::runtime_error(
            fmt::format("cannot draw a picture of {}x{} pixels", size.width, size.height));
    }
}

void Framebuffer::destroy() {
    glDeleteFramebuffers(1, &name_);
    glDeleteTextures(1, &texture_);
}

Pixels Framebuffer::read() const {
    Pixels pixels(size_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

}  // namespace engine
