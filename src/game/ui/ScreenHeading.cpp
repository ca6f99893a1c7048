#include "game/ui/ScreenHeading.hpp"

#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/TopBar.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

Ref<Group> newScreenHeading(const TextParams& title, const TextParams& line) {
    constexpr double kTextWidth = 138;
    auto heading = make<Group>();
    heading->put(newImage(general::sheet.frame("header_description")))->setScale(0.8);
    Util::fitToWidth(*heading->put(newText(title), 0, -6.5), kTextWidth);
    Util::fitToWidth(*heading->put(newText(line), 0, 8), kTextWidth);
    heading->setPosition(topBar::middle().x - 1, topBar::y() + 1);
    return heading;
}

}  // namespace game
