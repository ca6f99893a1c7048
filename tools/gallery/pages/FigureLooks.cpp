#include "gallery/Figures.hpp"

namespace gallery {

/// The twenty looks of each gender, on changing bodies.
void showFigureLooks(Page& page) {
    using game::Gender;
    FigureGrid grid(page, 7, 6);
    for (const Gender gender : {Gender::male, Gender::female}) {
        for (int look = 1; look <= game::kLookCount; ++look) {
            grid.add(clientOf(gender, look % 4 * 35, look % 3 * 50, look), std::to_string(look));
        }
    }
}

}  // namespace gallery
