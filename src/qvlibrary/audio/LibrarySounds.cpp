/*
 * Defines the button sound first and then the group built from it, an order that their
 * initialisation needs.
 */
#include "qvlibrary/audio/LibrarySounds.hpp"

namespace qv {

const SoundInfo kSFXButton{.file = "qvlibrary/QVAssets/Sounds/snd_generic_button.ogg",
                           .mediaAPIType = MediaAPIType::sfx};

const SoundGroup kLibrarySoundsGroup{kSFXButton};

}  // namespace qv
