/*
 * Shows the rope jumping and dumbbell animations as film strips.
 */
#include "gallery/Figures.hpp"

namespace gallery {

void showFilmRopeAndDumbbells(Page& page) {
    showFilmStrips(page, {"jumping", "dumbbells"});
}

}  // namespace gallery
