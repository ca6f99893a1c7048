#pragma once

#include <GLES2/gl2.h>

#include "engine/display/Texture.hpp"

namespace engine {

/// A texture's copy on the graphics card, premultiplied.
class GpuTexture : public Texture::Upload {
public:
    GpuTexture(Pixels pixels, const std::shared_ptr<std::size_t>& totalBytes);

    /// Blank, until `fill` has been given every band of the picture.
    GpuTexture(PixelSize size, const std::shared_ptr<std::size_t>& totalBytes);

    ~GpuTexture() override;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    GLuint name() const { return name_; }
    bool opaque() const { return opaque_; }

    /// Throws what the bands throw, and when they are not the texture's size.
    void fill(PictureBands& bands);

    /// Whether the renderer that made it, and so perhaps its context, has gone.
    bool orphaned() const { return totalBytes_.expired(); }

private:
    PixelSize size_;
    bool opaque_;
    std::size_t bytes_;
    std::weak_ptr<std::size_t> totalBytes_;
    GLuint name_;
};

/// Uploads textures when they are first drawn, and counts their memory.
class GpuTextures {
public:
    GpuTextures();

    const GpuTexture& of(const Texture& texture);
    const GpuTexture& white() { return of(white_); }

    std::size_t bytes() const { return *totalBytes_; }

private:
    /// A large picture goes up in bands, and is whole only on the graphics card.
    std::unique_ptr<GpuTexture> upload(const Texture& texture);

    std::shared_ptr<std::size_t> totalBytes_ = std::make_shared<std::size_t>();
    Texture white_;
};

/// A new texture, filtered linearly and clamped at its edges; blank when `rgba` is null.
GLuint makeGlTexture(PixelSize size, const std::uint8_t* rgba);

}  // namespace engine
