#pragma once

#include <map>
#include <string>

#include "engine/base/Lifetime.hpp"
#include "engine/display/Texture.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

/// Opens picture files. The users of one shipped picture share its texture. A missing file, or one
/// that is no picture, throws a `FileError` that names it.
class Textures {
public:
    /// The variant of the picture that suits the screen's scale, or the nearest that there is.
    Ref<Texture> open(const std::string& file, Directory directory = Directory::resource);

    /// That very file, a pixel to a content unit.
    Ref<Texture> openExact(const std::string& file, Directory directory = Directory::resource);

    /// Whether `open` would find a file.
    bool exists(const std::string& file, Directory directory = Directory::resource) const;

private:
    Ref<Texture> openFile(const std::string& file, Directory directory, double density);

    std::map<std::pair<std::string, double>, std::weak_ptr<Texture>> shipped_;
};

/// The file name with a suffix put before its extension.
std::string withImageSuffix(const std::string& file, std::string_view suffix);

}  // namespace engine
