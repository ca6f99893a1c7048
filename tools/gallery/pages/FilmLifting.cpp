/*
 * Shows the weight lifting and barbell animations as film strips.
 */
#include "gallery/Figures.hpp"

namespace gallery {

void showFilmLifting(Page& page) {
    showFilmStrips(page, {"weight_lifting", "barbell"});
}

}  // namespace gallery
