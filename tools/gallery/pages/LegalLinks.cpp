/*
 * Shows the privacy policy and terms links on a blue panel, once for each sample set of
 * parameters.
 */
#include "engine/display/Shapes.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/services/legal/QVLegalLinks.hpp"

namespace gallery {

void showLegalLinks(Page& page) {
    using namespace QVLegalLinks;
    page.add<Rect>(160, 240, 280, 420)->setFillColor(Color::hex(0x6FA8DC));
    const std::pair<const char*, Params> samples[] = {
        {"The defaults", {}},
        {"In the game's font", {.style = {"trimtide", 11, Color::grey(1)}}},
        {"Two lines, flush left", {.breakLine = true}},
        {"Two lines, flush right", {.breakLine = true, .alignPolicy = AlignPolicy::right}}};
    // The samples stand at y 80, 180, 280 and 380, each with its caption 30 above. A new sample
    // needs room for another step of 100 on the panel, which ends at 450.
    for (double y = 80; const auto& [caption, params] : samples) {
        page.caption(caption, 160, y - 30);
        page.put(newPrivacyPolicyAndTermsOfService(params), 160, y);
        y += 100;
    }
}

}  // namespace gallery
