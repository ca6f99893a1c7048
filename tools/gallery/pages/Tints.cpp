/*
 * Repeats one group of two icons and a text four times, leaving the first untouched for comparison
 * and passing the others to a group-wide colour or blend call.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/QVGraphicsUtils.hpp"

namespace gallery {

void showTints(Page& page) {
    // The group is returned with its children already in place, so the calls below have something
    // to act on; the returned handle lasts until the end of the statement that dereferences it.
    const auto sample = [&page](const char* caption, double y) {
        page.caption(caption, 160, y - 35);
        auto group = page.put(make<Group>(), 160, y);
        group->put(newImage(kGeneralSheet.frame("icon_star")), -70, 0);
        group->insert(newText({TextStyle{"trimtide", 22}, "Sunvale"}));
        group->put(newImage(kGeneralSheet.frame("icon_energy")), 70, 0);
        return group;
    };
    const Color pink = Color::hex(0xFF6FAE);
    sample("As it is", 90);
    QVGraphicsUtils::setGroupFillColor(*sample("Tinted", 190), pink);
    QVGraphicsUtils::setGroupFillColorNoText(*sample("Tinted, but for its text", 290), pink);
    QVGraphicsUtils::setGroupBlendMode(*sample("Added to the ground", 390), BlendMode::add);
}

}  // namespace gallery
