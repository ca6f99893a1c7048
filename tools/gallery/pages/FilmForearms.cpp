/*
 * Fills a grid with stopped moments of two forearm movements, for a male and a female client.
 */
#include "gallery/Figures.hpp"

namespace gallery {

/// The two movements of the forearms, which are skeletons of their own.
void showFilmForearms(Page& page) {
    using namespace game;
    constexpr int kMoments = 5;
    FigureGrid grid(page, kMoments, 4);
    for (const Gender gender : {Gender::male, Gender::female}) {
        for (const std::string movement : {"dumbbells_right_up", "dumbbells_right_down"}) {
            for (int moment = 0; moment < kMoments; ++moment) {
                // Only the middle moment, 2 of 0 to 4, passes the movement's name, so it is given
                // once per row.
                const auto figure =
                    grid.add(clientOf(gender, 60, 50, 2), moment == kMoments / 2 ? movement : "",
                             "dumbbells_idle");
                QVSkeleton& forearm = *figure->rightForearm();
                const double length = forearm.skeleton().data().animation(movement).duration;
                forearm.setAnimationByName(movement);
                // The moments fall at 0, 1/4, 1/2, 3/4 and 1 times 0.999 of the length, so the
                // last stays just short of the end.
                forearm.advance(Seconds{0.999 * length * moment / (kMoments - 1)});
                forearm.gameObject_pause();
            }
        }
    }
}

}  // namespace gallery
