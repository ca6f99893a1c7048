/*
 * Lays a title and a second line over a plate, fits both by the same rules, and places the group
 * in the top bar.
 */
#include "game/ui/ScreenHeading.hpp"

#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/TopBar.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

Ref<Group> newScreenHeading(TextParams title, TextParams line, const HeadingFit& fit) {
    auto heading = make<Group>();
    const auto plate = heading->put(newImage(general::sheet.frame("header_description")));
    plate->setScale(0.8);
    const auto addText = [&](TextParams& params, std::optional<double> width, double y) {
        // A share of 0.5 on a plate with a content width of 170 gives both texts a box of 85.
        // Writing to params changes only this function's own copies, since both were passed by
        // value.
        if (fit.boxShare > 0) {
            params.width = fit.boxShare * plate->contentWidth();
            params.align = TextAlign::center;
        }
        const auto text = heading->put(newText(params), 0, y);
        text->setScale(fit.scale);
        if (width) Util::fitToWidth(*text, *width);
    };
    addText(title, fit.titleWidth, -6.5);
    addText(line, fit.lineWidth, 8);
    heading->setPosition(topBar::middle().x - 1, topBar::y() + 1);
    return heading;
}

}  // namespace game
