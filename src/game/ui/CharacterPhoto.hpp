#pragma once

#include <string>

#include "engine/display/Container.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace game {

inline constexpr Size kPhotoSize{106, 116};

/// A client's head and shoulders, clipped to the photo's size at the centre of the screen.
struct PhotoFrame {
    Ref<Container> frame;
    Ref<Character> figure;
};

PhotoFrame buildFrame(const CaseConfig& client);

/// Takes the portraits that the history shows.
class CharacterPhotos : TimerControls {
public:
    /// Writes the picture to that file of the documents, on the next frame.
    void take(const CaseConfig& client, const std::string& fileName);
};

}  // namespace game
