/*
 * Binds the routes of the client, briefing and minigame launching screens to the classes that
 * build them.
 */
#include "game/screens/ContentBriefing/ContentBriefing.hpp"
#include "game/screens/ContentClientManager/ContentClientManager.hpp"
#include "game/screens/ContentClientManager/ContentDietBriefing.hpp"
#include "game/screens/ContentFavoriteMinigame/ContentFavoriteMinigame.hpp"
#include "game/screens/ContentMinigameLauncher/ContentMinigameLauncher.hpp"
#include "game/screens/ContentMinigameRepeat/ContentMinigameRepeat.hpp"
#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

// Called from `configure`, and so before the first screen is pushed. A new screen of this group
// needs its route bound here before other code can push it.
void defineClientScreens() {
    defineContent<ContentClientManager>(routes::clientManager);
    defineContent<ContentBriefing>(routes::briefing);
    defineContent<ContentDietBriefing>(routes::dietBriefing);
    defineContent<ContentMinigameLauncher>(routes::minigameLauncher);
    defineContent<ContentFavoriteMinigame>(routes::favoriteMinigame);
    defineContent<ContentMinigameRepeat>(routes::minigameRepeat);
}

}  // namespace game
