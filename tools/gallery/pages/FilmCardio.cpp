/*
 * Shows the running, bike and hula hoop animations as film strips.
 */
#include "gallery/Figures.hpp"

namespace gallery {

void showFilmCardio(Page& page) {
    showFilmStrips(page, {"running", "bike", "hulahoop"});
}

}  // namespace gallery
