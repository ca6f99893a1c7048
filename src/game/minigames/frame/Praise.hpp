#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/contents/QVContent.hpp"

namespace game {

/// How well a lift or a jump was timed.
enum class Praise { good, perfect };

const SoundInfo& soundOf(Praise praise);

/// Puts the word on the screen, where after the delay it rises and fades.
void showMessage(QVContent& screen, Praise praise, Vec2 place, Millis delay = {});

}  // namespace game
