/*
 * Ties the tutorial, `ContentMinigameOver` and the nine workout contents to their route constants
 * in one function. The classes are template arguments, so their headers are included here, while
 * Screens.hpp declares the function without naming any of them.
 */
#include "game/minigames/ContentMinigameAerobics/ContentMinigameAerobics.hpp"
#include "game/minigames/ContentMinigameBarbell/ContentMinigameBarbell.hpp"
#include "game/minigames/ContentMinigameDumbbells/ContentMinigameDumbbells.hpp"
#include "game/minigames/ContentMinigameHulaHoop/ContentMinigameHulaHoop.hpp"
#include "game/minigames/ContentMinigameOver/ContentMinigameOver.hpp"
#include "game/minigames/ContentMinigamePedal/ContentMinigamePedal.hpp"
#include "game/minigames/ContentMinigameRope/ContentMinigameRope.hpp"
#include "game/minigames/ContentMinigameRun/ContentMinigameRun.hpp"
#include "game/minigames/ContentMinigameTires/ContentMinigameTires.hpp"
#include "game/minigames/ContentMinigameWeight/ContentMinigameWeight.hpp"
#include "game/minigames/ContentTutorial/ContentTutorial.hpp"
#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

// A new minigame takes three things: its header above, a constant in `routes`, and a line here
// that joins the two. The pairing is written out by hand, so check both halves of a line when
// copying it: the constant decides which route the content answers to.
void defineMinigameScreens() {
    defineContent<ContentTutorial>(routes::tutorial);
    defineContent<ContentMinigameOver>(routes::minigameOver);
    defineContent<ContentMinigameRun>(routes::minigameRun);
    defineContent<ContentMinigameWeight>(routes::minigameWeight);
    defineContent<ContentMinigameRope>(routes::minigameRope);
    defineContent<ContentMinigamePedal>(routes::minigamePedal);
    defineContent<ContentMinigameDumbbells>(routes::minigameDumbbells);
    defineContent<ContentMinigameTires>(routes::minigameTires);
    defineContent<ContentMinigameAerobics>(routes::minigameAerobics);
    defineContent<ContentMinigameBarbell>(routes::minigameBarbell);
    defineContent<ContentMinigameHulaHoop>(routes::minigameHulaHoop);
}

}  // namespace game
