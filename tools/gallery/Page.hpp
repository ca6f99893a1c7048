#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace gallery {

using namespace qv;

/// The game's shared art, for pages that need some picture.
inline const SpriteSheet kGeneralSheet{"assets/General/General-sheet.png"};
inline const SpriteSheet kTilesSheet{"assets/General/Tiles-sheet.png"};

/// The plain ground on which a page puts what it shows. Each page has a launch of the library to
/// itself, so it may configure and start whatever it likes.
class Page : public Group {
public:
    Page();

    /// Writes a small note, centred on that point.
    void caption(std::string text, double x, double y);

    /// Holds on to something that is no display object for as long as the page is shown.
    template <class T>
    Ref<T> keep(Ref<T> thing) {
        kept_.push_back(thing);
        return thing;
    }

    /// For how long the page runs before its picture is taken.
    Millis settleTime{};

private:
    std::vector<Ref<const void>> kept_;
};

}  // namespace gallery
