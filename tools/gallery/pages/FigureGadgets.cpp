/*
 * Fills a grid with four clients across and one set of gadgets per row, then adds a row that holds
 * dumbbells.
 */
#include "gallery/Figures.hpp"

namespace gallery {

/// Each workout's gadgets on the thinnest and the heaviest body, and the dumbbell forearms.
void showFigureGadgets(Page& page) {
    using namespace game;
    // The four columns match the four clients, which keeps each set in its own row. Four rows
    // leave room for three workout types above the dumbbells.
    FigureGrid grid(page, 4, 4);
    const CaseConfig clients[]{clientOf(Gender::male, 1, 1, 3), clientOf(Gender::male, 200, 60, 8),
                               clientOf(Gender::female, 1, 1, 5),
                               clientOf(Gender::female, 200, 60, 12)};
    for (const MinigameType type : kMinigameTypes) {
        for (const CaseConfig& client : clients) {
            grid.add(client, std::string(toText(statOf(type))))->addEquipmentsByMinigameType(type);
        }
    }
    for (const CaseConfig& client : clients) {
        const auto figure = grid.add(client, "dumbbells", "dumbbells_idle");
        figure->addEquipmentsByMinigameType(MinigameType::muscle);
        figure->raiseRightArm();
    }
    page.settleTime = 1s;
}

}  // namespace gallery
