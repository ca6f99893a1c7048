/*
 * Shows the idle, success and fail animations as film strips.
 */
#include "gallery/Figures.hpp"

namespace gallery {

void showFilmMoods(Page& page) {
    showFilmStrips(page, {"idle", "success", "fail"});
}

}  // namespace gallery
