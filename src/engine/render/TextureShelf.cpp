/*
 * Holds on to textures whose pictures are no longer drawn, so that take() can hand one back
 * without an upload, and deletes those left over as steps pass. bytes_ counts the renderer's
 * textures and keptBytes_ just those on the shelf: deleting a kept one lowers both, taking one
 * back lowers the second alone. ageing_ holds the number of pending age() calls to one.
 */
#include "engine/render/TextureShelf.hpp"

#include <algorithm>

#include "engine/base/FreedMemory.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/time/Frames.hpp"

namespace engine {
namespace {

/// A texture let go during a step waits through that step's frame and the next.
constexpr int kStepsKept = 2;

}  // namespace

TextureShelf::~TextureShelf() {
    for (const Kept& texture : kept_) {
        glDeleteTextures(1, &texture.name);
    }
}

void TextureShelf::remove(GLuint name, std::size_t bytes) {
    bytes_ -= bytes;
    glDeleteTextures(1, &name);
}

void TextureShelf::keep(Kept texture) {
    if (texture.picture.empty() || texture.bytes > kMostBytes) {
        remove(texture.name, texture.bytes);
        return;
    }
    // Without Frames nothing would age the texture, so it is deleted at once.
    auto* frames = findModule<Frames>();
    if (!frames) {
        remove(texture.name, texture.bytes);
        return;
    }
    if (!makeRoom(texture.bytes)) {
        remove(texture.name, texture.bytes);
        return;
    }
    texture.stepsLeft = kStepsKept;
    keptBytes_ += texture.bytes;
    kept_.push_back(std::move(texture));
    if (!ageing_) {
        ageing_ = true;
        // The weak pointer lets the shelf be destroyed while the call is pending.
        frames->post([shelf = weak_from_this()] {
            if (const auto kept = shelf.lock()) kept->age();
        });
    }
}

std::optional<TextureShelf::Kept> TextureShelf::take(const std::string& picture) {
    if (picture.empty()) return std::nullopt;
    const auto found = std::ranges::find(kept_, picture, &Kept::picture);
    if (found == kept_.end()) return std::nullopt;
    Kept texture = std::move(*found);
    kept_.erase(found);
    keptBytes_ -= texture.bytes;
    return texture;
}

void TextureShelf::age() {
    ageing_ = false;
    // A count of 2 becomes 1 at the first call and 0 at the second, which deletes the texture.
    const auto deleted = std::erase_if(kept_, [this](Kept& texture) {
        if (--texture.stepsLeft > 0) return false;
        keptBytes_ -= texture.bytes;
        remove(texture.name, texture.bytes);
        return true;
    });
    // The pictures of a screen that has gone: what it held in the heap went with it.
    if (deleted > 0) giveBackFreedMemory();
    if (kept_.empty()) return;
    ageing_ = true;
    require<Frames>().post([shelf = weak_from_this()] {
        if (const auto kept = shelf.lock()) kept->age();
    });
}

bool TextureShelf::makeRoom(std::size_t bytes) {
    // With 10 and 4 MiB kept, 6 more fit beside the larger 10 within 16, so the 4 goes; with 11
    // instead of 10 the sum is 17, and nothing is deleted.
    std::size_t larger = 0;
    for (const Kept& kept : kept_) {
        if (kept.bytes > bytes) larger += kept.bytes;
    }
    if (larger + bytes > kMostBytes) return false;
    while (keptBytes_ + bytes > kMostBytes) {
        // Of equal ones, the longest kept goes first.
        const auto smallest = std::ranges::min_element(kept_, {}, &Kept::bytes);
        if (smallest->bytes > bytes) return false;
        keptBytes_ -= smallest->bytes;
        remove(smallest->name, smallest->bytes);
        kept_.erase(smallest);
    }
    return true;
}

}  // namespace engine
