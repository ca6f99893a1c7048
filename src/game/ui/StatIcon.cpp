/*
 * Builds a looping sprite from a stat's eight numbered frames in the general sheet.
 */
#include "game/ui/StatIcon.hpp"

#include <fmt/format.h>

#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/display/Sprites.hpp"

namespace game {

Ref<DisplayObject> newStatIcon(Stat stat) {
    // fmt fills only the braces and leaves %02d for the frame search: the text "x" gives
    // "anim_x%02d", which covers anim_x01 to anim_x08.
    const std::string format = fmt::format("anim_{}%02d", toText(stat));
    const auto frames = frameIndexesFromImageSheetByFormat(*general::sheet.info(), format, 1, 8);
    auto icon =
        newSprite(general::sheet.load(), {{.name = "loop", .frames = frames, .time = 800ms}});
    icon->play();
    return icon;
}

}  // namespace game
