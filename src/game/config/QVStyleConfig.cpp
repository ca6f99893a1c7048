/*
 * Names the categories that the default style sheet is created with; a new category is added to
 * this list.
 */
#include "game/config/QVStyleConfig.hpp"

namespace game {

ConfigQVStyle configQVStyle() {
    return {
        StyleSheet({"text", "background", "border", "header", "scrollView", "buttons", "box",
                    "tableView", "cell", "pageMarker", "holder", "levelBar", "gameTitle", "logo",
                    "tutorial", "achievements", "achievementsDisplay", "newHighScore"})};
}

}  // namespace game
