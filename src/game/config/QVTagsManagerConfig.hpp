/*
 * Declares the tag manager's settings; calling it requires `AppSettings`.
 */
#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/analytics/tags/QVTagsManagerConfig.hpp"

namespace game {

QVTagsManagerConfig tagsManagerConfig();

}  // namespace game
