#pragma once

#include <random>

#include "bake/sound/Recipe.hpp"
#include "bake/sound/Samples.hpp"

namespace bake::sound {

// The sources that need no sound font. Their level is arbitrary: the mix sets it.

Mono synthesise(const Tone& tone);
Mono synthesise(const Noise& noise, std::minstd_rand& random);

/// A cartoon voice: a buzz and a hiss sent through the moving resonances of a mouth.
Mono synthesise(const Voice& voice, std::minstd_rand& random);

}  // namespace bake::sound
