/*
 * Moves pictures to the graphics card and decides how long they stay there. A request goes through
 * `entryOf`, which reuses the texture's upload, takes a matching one off the shelf, or makes one
 * that has a GL name but no pixels. Its pixels are then loaded, premultiplied and sent, at once
 * or, in the first frame, when `GpuTextures::send` is given the name. `frameDrawn` closes a frame
 * by letting go of what it did not draw. Uploads hold the shelf weakly, so they can outlive it.
 */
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
    defineGlTexture(name, size, rgba);
    return name;
}

void defineGlTexture(GLuint name, PixelSize size, const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter expects mipmaps, which are not made here, and a texture lacking
    // them samples as black. OpenGL ES 2 also needs clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba);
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

GpuTexture::GpuTexture(const Texture& texture, const std::shared_ptr<TextureShelf>& shelf)
    : size_(texture.pixelSize()),
      opaque_(false),
      bytes_(static_cast<std::size_t>(size_.width) * size_.height * 4),
      shelf_(shelf),
      picture_(texture.picture()),
      name_(0),
      sent_(false) {
    glGenTextures(1, &name_);
}

void GpuTexture::send(const Texture& texture) {
    if (sent_) return;
    const auto shelf = shelf_.lock();
    if (!shelf) return;
    // A large picture goes up in bands, and is whole only on the graphics card.
    bool whole = true;
    // `fill` empties `picture_` and leaves it so when it throws; this copy is what the catch puts
    // back.
    const std::string picture = picture_;
    try {
        if (const auto bands = texture.loadInBands()) {
            defineGlTexture(name_, size_, nullptr);
            fill(*bands);
            whole = false;
        }
    } catch (const std::exception&) {
        // Read whole instead, which reports what is wrong with the picture.
        picture_ = picture;
    }
    if (whole) {
        // The loaded pixels settle the size and byte count, and defining the texture again
        // discards any bands already sent. If loading throws, `sent_` stays false and a later call
        // tries again.
        Pixels pixels = texture.load();
        opaque_ = pixels.premultiply();
        size_ = pixels.size;
        bytes_ = pixels.rgba.size();
        defineGlTexture(name_, size_, pixels.rgba.data());
    }
    sent_ = true;
    shelf->counted(bytes_);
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
        // `premultiply` stands first so that it runs on each band sent; the other way round, one
        // band that is not opaque would leave the later ones unconverted.
        opaque = band.premultiply() && opaque;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.size.width, band.size.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, band.rgba.data());
        top += band.size.height;
    }
    // With a height of 100 and bands of 40, the third would reach 120, so the loop stops at 80 and
    // this throws.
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
    // A zero name marks an upload already shelved, so the destructor does nothing more after
    // `letGo` has shelved it.
    if (!shelf || name_ == 0) return;
    if (!sent_) {
        // Bytes are counted only once a texture is sent, hence 0 here.
        shelf->remove(std::exchange(name_, 0), 0);
        return;
    }
    shelf->stopUsing(*this);
    shelf->keep({.picture = std::move(picture_),
                 .name = std::exchange(name_, 0),
                 .size = size_,
                 .opaque = opaque_,
                 .bytes = bytes_});
}

GpuTextures::GpuTextures() : white_({1, 1}, whitePixel) {}

GpuTexture& GpuTextures::entryOf(const Texture& texture) {
    auto& upload = texture.upload();
    if (!upload || static_cast<GpuTexture&>(*upload).gone()) {
        std::optional<TextureShelf::Kept> kept = shelf_->take(texture.picture());
        // A shelved texture of another size cannot serve this one, so it is removed and a new name
        // made below.
        if (kept && kept->size != texture.pixelSize()) {
            shelf_->remove(kept->name, kept->bytes);
            kept.reset();
        }
        upload = kept ? std::make_unique<GpuTexture>(std::move(*kept), shelf_)
                      : std::make_unique<GpuTexture>(texture, shelf_);
    }
    auto& entry = static_cast<GpuTexture&>(*upload);
    entry.drawnIn(frame_);
    return entry;
}

const GpuTexture& GpuTextures::of(const Texture& texture) {
    GpuTexture& entry = entryOf(texture);
    entry.send(texture);
    return entry;
}

const GpuTexture& GpuTextures::named(const Texture& texture) {
    GpuTexture& entry = entryOf(texture);
    if (frame_ > 0) {
        entry.send(texture);
    } else if (!entry.sent()) {
        // The map holds a plain pointer, so the texture has to live until it is sent or `painted`
        // clears the list.
        unsent_.insert_or_assign(entry.name(), &texture);
    }
    return entry;
}

void GpuTextures::send(GLuint name) {
    const auto found = unsent_.find(name);
    if (found == unsent_.end()) return;
    const Texture& texture = *found->second;
    unsent_.erase(found);
    static_cast<GpuTexture&>(*texture.upload()).send(texture);
}

void GpuTextures::frameDrawn() {
    painted();
    // Letting go takes a texture off the list, which is walked from its end so that what is left
    // to walk stays where it was.
    const std::vector<GpuTexture*>& inUse = shelf_->inUse();
    for (std::size_t index = inUse.size(); index-- > 0;) {
        // In frame 7, a texture last drawn in 6 is let go and one drawn in 7 stays, so this runs
        // before `frame_` moves on.
        if (inUse[index]->lastDrawn() != frame_) inUse[index]->letGo();
    }
    ++frame_;
}

}  // namespace engine
