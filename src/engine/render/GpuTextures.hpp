#pragma once

#include <cstdint>
#include <map>

#include <GLES2/gl2.h>

#include "engine/display/Texture.hpp"
#include "engine/render/TextureShelf.hpp"

namespace engine {

/// A texture's copy on the graphics card, premultiplied.
class GpuTexture : public Texture::Upload {
public:
    /// One taken off the shelf.
    GpuTexture(TextureShelf::Kept kept, const std::shared_ptr<TextureShelf>& shelf);

    /// Named only, until `send` gives it the texture's pixels.
    GpuTexture(const Texture& texture, const std::shared_ptr<TextureShelf>& shelf);

    ~GpuTexture() override;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    GLuint name() const { return name_; }
    /// False until it is sent.
    bool opaque() const { return opaque_; }
    bool sent() const { return sent_; }

    /// Reads the texture's pixels and sends them, in bands when it has them so.
    void send(const Texture& texture);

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
    bool sent_ = true;
    std::uint64_t lastDrawn_ = 0;
};

/// Uploads textures when they are first drawn, and counts their memory. A shipped picture that a
/// frame does not draw lets go of its texture, and one drawn again in the step after it went has
/// the texture back as it was (`TextureShelf`); later, it is sent again.
class GpuTextures {
public:
    GpuTextures();

    /// Sent at once.
    const GpuTexture& of(const Texture& texture);
    const GpuTexture& white() { return of(white_); }

    /// In the first frame, which the launch waits for, named at once and sent by `send` when a
    /// call draws from it: a picture that it hides wholly is read by the next frame that paints
    /// it. From the next frame on, sent at once, lest a change of screen read in the frame that
    /// first shows the new screen what it hid in the frame before.
    const GpuTexture& named(const Texture& texture);
    /// Sends the texture of that name if it was named and not sent yet.
    void send(GLuint name);

    /// After a frame or a capture is drawn: what it hid waits to be named again.
    void painted() { unsent_.clear(); }
    /// After each frame of the whole screen: what it did not draw goes on the shelf.
    void frameDrawn();

    std::size_t bytes() const { return shelf_->bytes(); }

private:
    /// Taken off the shelf, or named only.
    GpuTexture& entryOf(const Texture& texture);

    std::shared_ptr<TextureShelf> shelf_ = std::make_shared<TextureShelf>();
    Texture white_;
    /// Named in the frame being drawn and not sent, by their names.
    std::map<GLuint, const Texture*> unsent_;
    std::uint64_t frame_ = 0;  ///< The frame being drawn.
};

/// A new texture, filtered linearly and clamped at its edges; blank when `rgba` is null.
GLuint makeGlTexture(PixelSize size, const std::uint8_t* rgba);
/// Gives the texture of that name the size and pixels, as `makeGlTexture` makes them.
void defineGlTexture(GLuint name, PixelSize size, const std::uint8_t* rgba);

}  // namespace engine
