/*
 * Shows film strips of the animations whose names begin with "aerobic_left" or "aerobic_right".
 */
#include "gallery/Figures.hpp"

namespace gallery {

void showFilmAerobicsSides(Page& page) {
    showFilmStrips(page, {"aerobic_left", "aerobic_right"});
}

}  // namespace gallery
