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
    // At 384 by 568 the picture leaves bare bands on screens of other shapes: a 19.5:9 phone is
    // about 693 units high. It is scaled up, never down, to cover the whole screen.
    picture->setScale(std::max({1.0, screenWidth() / kSize.width, screenHeight() / kSize.height}));
}

}  // namespace game
