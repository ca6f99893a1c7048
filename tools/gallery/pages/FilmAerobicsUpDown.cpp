/*
 * Puts the idle, down and up aerobic animations on the page as film strips.
 */
#include "gallery/Figures.hpp"

namespace gallery {

void showFilmAerobicsUpDown(Page& page) {
    showFilmStrips(page, {"aerobic_idle", "aerobic_down", "aerobic_up"});
}

}  // namespace gallery
