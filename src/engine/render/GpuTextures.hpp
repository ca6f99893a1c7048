#pragma once

#include <GLES2/gl2.h>

#include "engine/display/Texture.hpp"
#include "engine/render/TextureShelf.hpp"

namespace engine {

/// A texture's copy on the graphics card, premultiplied.
class GpuTexture : public Texture::Upload {
public:
    /// `picture` is the texture's, which lets the shelf keep it once it goes.
    GpuTexture(Pixels pixels, const std::shared_ptr<TextureShelf>& shelf, std::string picture);

    /// Blank, until `fill` has been given every band of the picture.
    GpuTexture(PixelSize size, const std::shared_ptr<TextureShelf>& shelf, std::string picture);

    /// One taken off the shelf.
    GpuTexture(TextureShelf::Kept kept, const std::shared_ptr<TextureShelf>& shelf);

    ~GpuTexture() override;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    GLuint name() const { return name_; }
    bool opaque() const { return opaque_; }

    /// Throws what the bands throw, and when they are not the texture's size.
    void fill(PictureBands& bands);

    /// Whether the renderer that made it, and so perhaps its context, has gone.
    bool orphaned() const { return shelf_.expired(); }

private:
    PixelSize size_;
    bool opaque_;
    std::size_t bytes_;
    std::weak_ptr<TextureShelf> shelf_;
    std::string picture_;
    GLuint name_;
};

/// Uploads textures when they are first drawn, and counts their memory. A shipped picture that
/// is drawn again in the step after it went has its texture back as it was (`TextureShelf`).
class GpuTextures {
public:
    GpuTextures();

    const GpuTexture& of(const Texture& texture);
    const GpuTexture& white() { return of(white_); }

    std::size_t bytes() const { return shelf_->bytes(); }

private:
    /// A large picture goes up in bands, and is whole only on the graphics card.
    std::unique_ptr<GpuTexture> upload(const Texture& texture);

    std::shared_ptr<TextureShelf> shelf_ = std::make_shared<TextureShelf>();
    Texture white_;
};

/// A new texture, filtered linearly and clamped at its edges; blank when `rgba` is null.
GLuint makeGlTexture(PixelSize size, const std::uint8_t* rgba);

}  // namespace engine
