#pragma once

#include "game/config/Prelude.hpp"

namespace qv {
class QVContent;
}

namespace game {

/// Fades to black in `fadeTime`. There `onBlack` runs, and `leaving` leaves the stack with every
/// content above it but the fade; `afterwards` runs as the fade goes, while the screen is still
/// black. Nothing runs on black once `leaving` is gone.
void leaveBehindBlack(QVContent& leaving, Millis fadeTime, Action onBlack, Action afterwards);

/// The way back from a workout to the client screen: behind black the workout music stops, and the
/// client screen opens with the menu music.
void returnToClientScreen(QVContent& leaving, Millis fadeTime, Action onBlack = {});

}  // namespace game
