#pragma once

#include "qvlibrary/audio/SoundInfo.hpp"

namespace qv {

/// The button sound of the library's own screens.
extern const SoundInfo kSFXButton;

/// What those screens load before they play it.
extern const SoundGroup kLibrarySoundsGroup;

}  // namespace qv
