#pragma once

#include <string>

#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

inline const SpriteSheet storiesSheet = sheetIn(storiesResourcesFolder, "Stories");

/// A story's `successImage` or `failImage`, 132 by 132.
inline Ref<DisplayObject> newStoryPicture(const std::string& name) {
    return newImage(storiesSheet.frame(name));
}

}  // namespace game
