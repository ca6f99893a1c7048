/*
 * Finds the picture file that suits the screen and wraps it in a texture that decodes its pixels
 * on demand. `open()` picks a variant or falls back to the exact name; both ways end in
 * `openFile()`, which shares shipped pictures through a cache and reads other files afresh. The
 * size is read at opening, so a file without a readable one fails there, while damage further in
 * shows only when the pixels are decoded.
 */
#include "engine/display/Textures.hpp"

#include <fmt/format.h>

#include "engine/display/GamePngBands.hpp"
#include "engine/display/Screen.hpp"

namespace engine {
namespace {

[[noreturn]] void failDamaged(const std::string& file) {
    throw FileError(fmt::format("the picture {} is damaged", file));
}

Pixels decodeOrFail(std::string_view bytes, const std::string& file) {
    auto pixels = decodePicture(bytes);
    if (!pixels) failDamaged(file);
    return std::move(*pixels);
}

/// The screen's own variant if it is there, else the next smaller one, else the next larger.
const ImageVariant* findVariant(const std::string& file, Directory directory) {
    const double wanted = require<Screen>().imageVariant().density;
    const ImageVariant* best = nullptr;
    // This relies on the variants coming in rising density. With 1, 2 and 4 on offer and 2 wanted,
    // a found 2 replaces a found 1, and the loop stops before 4; 4 is taken only when neither of
    // the others exists.
    for (const ImageVariant& variant : kImageVariants) {
        if (best && variant.density > wanted) break;
        if (require<Files>().exists(withImageSuffix(file, variant.suffix), directory)) {
            best = &variant;
        }
    }
    return best;
}

bool isPng(const std::string& file) {
    return file.ends_with(".png");
}

Ref<Texture> openShipped(const std::string& file, double density) {
    const auto size = readPictureSizeOfFile(require<Files>().path(file, Directory::resource));
    if (!size) failDamaged(file);
    // Each load reads the file again, so the texture holds no encoded bytes. A failed read becomes
    // empty bytes, which go to the decoder like any others.
    const auto read = [file] {
        return require<Files>().read(file, Directory::resource).value_or("");
    };
    const auto source = [file, read] { return decodeOrFail(read(), file); };
    Texture::BandSource bands;
    if (isPng(file)) bands = [file, read] { return readPngInBands(read(), file); };
    return std::make_shared<Texture>(*size, source, density, std::move(bands), file);
}

/// A file of the program's own may be replaced or deleted before it is drawn, so it is read now.
Ref<Texture> openSaved(const std::string& file, Directory directory, double density) {
    auto bytes =
        std::make_shared<const std::string>(require<Files>().read(file, directory).value_or(""));
    const auto size = readPictureSize(*bytes);
    if (!size) failDamaged(file);
    // Both sources share the one buffer, which lives as long as either of them.
    auto source = [file, bytes] { return decodeOrFail(*bytes, file); };
    Texture::BandSource bands;
    if (isPng(file)) bands = [file, bytes] { return readPngInBands(*bytes, file); };
    // No picture name is passed, because the same path may hold other pixels later.
    return std::make_shared<Texture>(*size, std::move(source), density, std::move(bands));
}

}  // namespace

Ref<Texture> Textures::open(const std::string& file, Directory directory) {
    const ImageVariant* variant = findVariant(file, directory);
    if (!variant) return openExact(file, directory);
    return openFile(withImageSuffix(file, variant->suffix), directory, variant->density);
}

Ref<Texture> Textures::openExact(const std::string& file, Directory directory) {
    if (!require<Files>().exists(file, directory)) {
        throw FileError(fmt::format("the picture {} is missing", file));
    }
    return openFile(file, directory, 1);
}

bool Textures::exists(const std::string& file, Directory directory) const {
    return findVariant(file, directory) != nullptr;
}

Ref<Texture> Textures::openFile(const std::string& file, Directory directory, double density) {
    if (directory != Directory::resource) return openSaved(file, directory, density);
    // The density is part of the key because it is fixed in the texture. The entry is weak, so a
    // texture goes with its last user and is opened anew after that. If opening throws, the entry
    // stays empty and the next call tries again.
    auto& entry = shipped_[{file, density}];
    auto texture = entry.lock();
    if (!texture) entry = texture = openShipped(file, density);
    return texture;
}

std::string withImageSuffix(const std::string& file, std::string_view suffix) {
    const auto mark = file.find_last_of("./");
    const bool hasExtension = mark != std::string::npos && file[mark] == '.';
    return std::string(file).insert(hasExtension ? mark : file.size(), suffix);
}

}  // namespace engine
