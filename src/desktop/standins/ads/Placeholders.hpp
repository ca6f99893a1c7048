#pragma once

#include <string_view>

#include "desktop/Prelude.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"

namespace desktop {

/// A frame of the placeholders' sheet.
Ref<Image> newPlaceholderPicture(std::string_view frame);

/// A strip across the screen, 50 high on every device, as near to `top` as the screen allows. Its
/// words go by the count of the banners before it.
Ref<Group> newPlaceholderBanner(double top, int count);

void showPlaceholderInterstitial(Action onClick, Action onClosed);
void showPlaceholderMoreGames(Action onClosed);

}  // namespace desktop
