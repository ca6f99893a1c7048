#pragma once

#include <cstdint>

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

    /// Whether it has to be made again: its renderer, and so perhaps its context, has gone, or it
    /// is on the shelf.
    bool gone() const { return name_ == 0 || shelf_.expired(); }

    /// The number of the renderer's last frame that drew from it.
    std::uint64_t lastDrawn() const { return lastDrawn_; }
    void drawnIn(std::uint64_t frame) { lastDrawn_ = frame; }

    /// Puts a texture of a shipped picture on the shelf, to be taken back when the picture is next
    /// drawn; any other stays.
    void letGo();

private:
    /// Hands the texture to the shelf, which keeps it if it is of a shipped picture.
    void shelve();

    PixelSize size_;
    bool opaque_;
    std::size_t bytes_;
    std::weak_ptr<TextureShelf> shelf_;
    std::string picture_;
    GLuint name_;
    std::uint64_t lastDrawn_ = 0;
};

/// Uploads textures when they are first drawn, and counts their memory. A shipped picture that a
/// frame does not draw lets go of its texture, and one drawn again in the step after it went has
/// the texture back as it was (`TextureShelf`); later, it is sent again.
class GpuTextures {
public:
    GpuTextures();

    const GpuTexture& of(const Texture& texture);
    const GpuTexture& white() { return of(white_); }

    /// After each frame of the whole screen: what it did not draw goes on the shelf.
    void frameDrawn();

    std::size_t bytes() const { return shelf_->bytes(); }

private:
    /// A large picture goes up in bands, and is whole only on the graphics card.
    std::unique_ptr<GpuTexture> upload(const Texture& texture);

    std::shared_ptr<TextureShelf> shelf_ = std::make_shared<TextureShelf>();
    Texture white_;
    std::uint64_t frame_ = 0;  ///< The frame being drawn.
};

/// A new texture, filtered linearly and clamped at its edges; blank when `rgba` is null.
GLuint makeGlTexture(PixelSize size, const std::uint8_t* rgba);

}  // namespace engine
