#include "game/screens/ContentBackground/ContentBackground.hpp"

#include <algorithm>
#include <string>

#include "game/config/Constants.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

ContentBackground::ContentBackground(QVContentStack& stack) : QVContent(stack) {
    constexpr Size kSize{384, 568};
    const auto picture = put(newImage({.name = std::string(generalResourcesFolder) + "bg_home.png",
                                       .width = kSize.width,
                                       .height = kSize.height}),
                             centerX(), centerY());
    // Screens that are taller or wider than the picture would show bare edges.
    picture->setScale(std::max({1.0, screenWidth() / kSize.width, screenHeight() / kSize.height}));
}

}  // namespace game
