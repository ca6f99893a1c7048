#pragma once

#include <optional>
#include <string>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/i18n/TextOptions.hpp"

namespace qv {

/// A story for the player's wall. Its three texts are localisation keys.
struct FBFeedPost {
    std::optional<std::string> name;
    std::optional<std::string> caption;
    std::optional<std::string> link;
    std::optional<std::string> description;
    TextOptions captionOptions;
    TextOptions descriptionOptions;

    /// The dialog's parameters, which have no options.
    Json toParams() const;
};

/// A picture file for the player's album.
struct FBPhotoPost {
    struct Source {
        Directory baseDir = Directory::temporary;
        std::string filename;
        std::string type = "image";
    };

    Source source;

    Json toParams() const;
};

}  // namespace qv
