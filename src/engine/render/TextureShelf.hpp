#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/display/Pixels.hpp"

namespace engine {

class GpuTexture;

/// The textures of one renderer: the memory that they take on the graphics card, those in use, and
/// those whose pictures are no longer drawn, kept until the step after next begins. A change of
/// screen lets go of a sheet that the next screen draws again in the next step's frame, which then
/// needs no upload.
class TextureShelf : public std::enable_shared_from_this<TextureShelf> {
public:
    struct Kept {
        std::string picture;  ///< What `Texture::picture` said.
        GLuint name = 0;
        PixelSize size;
        bool opaque = false;
        std::size_t bytes = 0;
        int stepsLeft = 0;
    };

    /// What the shelf holds at most. To make room the smallest go first, as a texture costs its
    /// size to send again, and one that would push out a larger one is not kept.
    static constexpr std::size_t kMostBytes = std::size_t{16} << 20;

    TextureShelf() = default;
    ~TextureShelf();
    TextureShelf(const TextureShelf&) = delete;
    TextureShelf& operator=(const TextureShelf&) = delete;

    /// Every texture of the renderer, those on the shelf too.
    std::size_t bytes() const { return bytes_; }
    void counted(std::size_t bytes) { bytes_ += bytes; }
    /// Deletes a texture that is not to be kept.
    void remove(GLuint name, std::size_t bytes);

    /// Takes over a texture whose picture is no longer drawn; one that has no picture named, is
    /// larger than the shelf, or finds it full of larger ones, is deleted.
    void keep(Kept texture);
    /// The kept texture of the picture, which is then off the shelf.
    std::optional<Kept> take(const std::string& picture);

    /// The textures that pictures are drawn from, none of them on the shelf.
    const std::vector<GpuTexture*>& inUse() const { return inUse_; }
    void startUsing(GpuTexture& texture) { inUse_.push_back(&texture); }
    void stopUsing(const GpuTexture& texture) { std::erase(inUse_, &texture); }

private:
    /// At the start of each step while anything is kept.
    void age();
    /// Deletes kept textures, the smallest first, until `bytes` more fit; false, deleting none,
    /// when they would fit only if a larger one went.
    bool makeRoom(std::size_t bytes);

    std::size_t bytes_ = 0;
    std::size_t keptBytes_ = 0;
    std::vector<Kept> kept_;  ///< The longest kept first.
    std::vector<GpuTexture*> inUse_;
    bool ageing_ = false;
};

}  // namespace engine
