#pragma once

#include "bake/sound/Recipe.hpp"
#include "bake/sound/Samples.hpp"

namespace bake::sound {

/// The highest sample, in dBFS.
double peakOf(const Stereo& sound);

/// The loudness of the loudest 200 ms, in LUFS. Unlike an average over the whole, it compares a
/// tick with a tune much as the ear does.
double loudnessOf(const Stereo& sound);
double loudnessOf(const Mono& samples);

/// Throws when a sound, as the game will decode it, is too near clipping, misses the loudness of
/// its recipe, or clicks at its ends or its seam.
void checkQuality(const Stereo& sound, const Recipe& recipe);

}  // namespace bake::sound
