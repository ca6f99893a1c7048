#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

void defineMinigameScreens() {}

}  // namespace game
