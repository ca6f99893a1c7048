#pragma once

/// Each registers the contents of one area under their routes, with `defineContent`.
namespace game {

void defineHomeScreens();
void defineClientScreens();
void defineOutcomeScreens();
void defineShopScreens();
void defineMinigameScreens();

}  // namespace game
