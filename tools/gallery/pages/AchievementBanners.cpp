/*
 * Shows achievement banners in two ways: one goes through the display's own showing, and two are
 * built by the same display but placed by hand. The three have less and less content: title,
 * description and image, then no description, then a title alone.
 */
#include <nlohmann/json.hpp>

#include "gallery/Page.hpp"
#include "qvlibrary/widgets/achievements/QVAchievementsDisplay.hpp"

namespace gallery {

void showAchievementBanners(Page& page) {
    const auto display = page.add<QVAchievementsDisplay>(QVAchievementsDisplay::Params{
        .boxStyle = BoxStyle{.color = Color::bytes(27, 28, 40)},
        .boxWidth = 240,
        .title = {.style = TextStyle{"trimtide", 18}, .y = -9, .anchorX = 0},
        .description = {.style = TextStyle{"trimtide", 13}, .y = 10, .anchorX = 0},
        .imageOffset = {-24, 0}});
    // Shared by the first two banners; the third leaves it out to show a banner without an image.
    const Json star{{"name", "icon_star"}, {"imageSheet", kGeneralSheet.imageSheet}};
    const Achievement whole{.info = {{"title", "Early Bird"},
                                     {"description", "Finish a first workout"},
                                     {"image", star}}};

    display->displayAchievement(whole);
    page.caption("slid in from the top edge", 160, 75);
    page.put(
        display->newNotificationForAchievement({.info = {{"title", "Marathon"}, {"image", star}}}),
        160, 190);
    page.caption("no description", 160, 235);
    page.put(display->newNotificationForAchievement({.info = {{"title", "Full House"}}}), 160, 330);
    page.caption("a title alone", 160, 375);
    // Gives the first banner time to slide in; the other two are put straight into place.
    page.settleTime = 1200ms;
}

}  // namespace gallery
