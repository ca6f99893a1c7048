/*
 * Lays twelve framed portraits out in three columns, with gender, fat and look changing from one
 * to the next.
 */
#include "gallery/Figures.hpp"
#include "game/ui/CharacterPhoto.hpp"

namespace gallery {

/// The portraits of the history.
void showFigurePhotos(Page& page) {
    using game::Gender;
    for (int index = 0; index < 12; ++index) {
        const Gender gender = index % 2 == 0 ? Gender::male : Gender::female;
        const auto photo = game::buildFrame(clientOf(gender, index % 3 * 45, 110, index + 9));
        const int row = index / 3;
        // Index 7 is column 1 of row 2, so it lands at (160, 300).
        page.put(photo.frame, 53 + index % 3 * 107, 60 + row * 120);
    }
}

}  // namespace gallery
