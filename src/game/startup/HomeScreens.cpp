#include "game/screens/ContentBackground/ContentBackground.hpp"
#include "game/screens/ContentFade/ContentFade.hpp"
#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

void defineHomeScreens() {
    defineContent<ContentBackground>(routes::background);
    defineContent<ContentFade>(routes::fade);
    defineContent<ContentFadeFromBlack>(routes::fadeFromBlack);
    defineContent<ContentFadeToBlack>(routes::fadeToBlack);
}

}  // namespace game
