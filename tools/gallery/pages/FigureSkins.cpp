/*
 * Shows how fat and muscle choose a body, for both genders, with the name of the chosen skin as
 * caption.
 */
#include "gallery/Figures.hpp"
#include "game/ui/CharacterRig.hpp"

namespace gallery {

/// The nine bodies of each gender.
void showFigureSkins(Page& page) {
    using game::Gender;
    // Pairs of fat and muscle, in that order.
    constexpr std::pair<double, double> kBuilds[]{{200, 10}, {90, 10}, {60, 10},
                                                  {200, 60}, {90, 60}, {60, 60},
                                                  {30, 10},  {30, 60}, {30, 120}};
    // Twenty cells for eighteen figures; the second gender begins in the last cell of the second
    // row.
    FigureGrid grid(page, 5, 4);
    for (const Gender gender : {Gender::male, Gender::female}) {
        for (const auto& [fat, muscle] : kBuilds) {
            const game::CaseConfig client = clientOf(gender, fat, muscle);
            grid.add(client, std::string(game::CharacterRig::skinFor(client.goal.current)));
        }
    }
}

}  // namespace gallery
