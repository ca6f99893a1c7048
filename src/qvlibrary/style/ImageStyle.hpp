#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Color.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace engine {
class DisplayObject;
class ImageSheet;
class SheetInfo;
}  // namespace engine

namespace qv {

struct ImageStyle;

/// The sprite sheet that a style draws from. Nothing is loaded until something is built from it,
/// so it can be a constant:
///
///     inline const SpriteSheet kSheet{"assets/ContentHome/ContentHome-sheet.png"};
///     inline const ImageStyle gameTitle = kSheet.frame("game_title");
class SpriteSheet {
public:
    SpriteSheet() = default;

    /// A picture whose sheet data lies beside it under the same name.
    explicit SpriteSheet(std::string imageFile);
    SpriteSheet(std::string imageFile, std::string sheetInfoPath);
    SpriteSheet(Ref<const ImageSheet> loaded) : loaded_(std::move(loaded)) {}

    explicit operator bool() const { return loaded_ || !imageSheet.empty(); }

    ImageStyle frame(std::string name) const;

    Ref<const ImageSheet> load() const;

    /// The frames alone, without the picture.
    Ref<const SheetInfo> info() const;

    std::string imageSheet;  ///< The picture's file; empty for a sheet that came loaded.
    std::string sheetInfo;   ///< The module path of its data.

private:
    Ref<const ImageSheet> loaded_;
};

/// A picture: a frame of a sheet, a file at a size, or whatever a function builds.
struct ImageStyle {
    std::string name;  ///< Of the frame; without a sheet, of the file.
    SpriteSheet sheet;
    std::optional<double> width;  ///< A file needs both; a frame has its own size.
    std::optional<double> height;
    std::optional<Color> color;
    double rotation = 0;
    bool localize = false;  ///< Takes the locale's own sheet when that holds the frame.
    /// A trimmed frame then measures as it is drawn, not as the untrimmed picture that layouts
    /// expect, and can be sized without a warning.
    bool useEngineMetatable = false;

    /// When set, all the rest is ignored.
    std::function<Ref<DisplayObject>()> builder;
};

}  // namespace qv
