#pragma once

#include "bake/sound/Samples.hpp"

namespace bake::sound {

/// Adds the reverberation of a small, soft room, and lengthens the sound by its tail.
void addRoom(Stereo& sound, double amount);

}  // namespace bake::sound
