#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

void defineOutcomeScreens() {}

}  // namespace game
