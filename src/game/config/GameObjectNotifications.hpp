#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace game {

inline const Signal<> kPauseGameObjects{"kPauseGameObjects"};
inline const Signal<> kResumeGameObjects{"kResumeGameObjects"};
inline const Signal<> kStopGameObjects{"kStopGameObjects"};

/// Given to the game's screens, clients, figures, bars and buttons, which then pause together.
inline const GameObjectSignals GameObjectNotifications{
    .pause = kPauseGameObjects, .resume = kResumeGameObjects, .stop = kStopGameObjects};

}  // namespace game
