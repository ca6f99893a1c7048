/*
 * Binds the routes of the home screen, its popups, the settings and the fades to the classes that
 * build them.
 */
#include "game/screens/ContentBackground/ContentBackground.hpp"
#include "game/screens/ContentFade/ContentFade.hpp"
#include "game/screens/ContentHome/ContentHome.hpp"
#include "game/screens/ContentLevelUpPopup/ContentLevelUpPopup.hpp"
#include "game/screens/ContentMedals/ContentMedals.hpp"
#include "game/screens/ContentNewMedalPopup/ContentNewMedalPopup.hpp"
#include "game/screens/ContentSettings/ContentSettings.hpp"
#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

// `launch` pushes the background and home routes as its first screens, so this must have run by
// then. The fades are three classes with a route each, so a caller picks the kind of fade by its
// route.
void defineHomeScreens() {
    defineContent<ContentBackground>(routes::background);
    defineContent<ContentFade>(routes::fade);
    defineContent<ContentFadeFromBlack>(routes::fadeFromBlack);
    defineContent<ContentFadeToBlack>(routes::fadeToBlack);
    defineContent<ContentHome>(routes::home);
    defineContent<ContentLevelUpPopup>(routes::levelUpPopup);
    defineContent<ContentMedals>(routes::medals);
    defineContent<ContentNewMedalPopup>(routes::newMedalPopup);
    defineContent<ContentSettings>(routes::settings);
}

}  // namespace game
