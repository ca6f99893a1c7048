/*
 * Shows the buttons, labels and paragraph that QVUI makes, from the top of the page down. The
 * buttons share their two pictures through sampleButton and differ in the other parameters.
 */
#include "engine/display/Shapes.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/legacy/LegacyButton.hpp"
#include "qvlibrary/style/legacy/LegacyLabel.hpp"
#include "qvlibrary/style/legacy/Paragraph.hpp"

namespace gallery {
namespace {

// Takes the parameters by value, so it can fill in the two pictures and then move the whole set
// into the button. Pictures set by the caller are replaced.
Ref<LegacyButton> sampleButton(LegacyButton::Params params) {
    params.defaultSrc = newImage(kGeneralSheet.frame("header_green"));
    params.overSrc = newImage(kGeneralSheet.frame("header_orange"));
    return QVUI::newButton(std::move(params));
}

}  // namespace

void showLegacyHelpers(Page& page) {
    page.put(sampleButton({.text = "Embossed", .emboss = true}), 160, 45);
    page.put(sampleButton({.overScale = 0.9, .text = "Selected"}), 160, 105)->setSelected(true);
    page.put(sampleButton(
                 {.text = "Bitmap", .isBitmapFont = true, .font = "trimtide", .fontScale = 0.5}),
             160, 165);

    double y = 230;
    for (const auto align : {TextAlign::left, TextAlign::center, TextAlign::right}) {
        // The faint bar shows the label's bounds, against which the alignment can be judged. It is
        // placed by its centre, so its left edge is at 160 - 240 / 2 = 40, where the bounds begin.
        page.add<Rect>(160, y, 240, 28)->setFillColor(Color::grey(1, 0.2));
        page.put(QVUI::newLabel(
            {.bounds = {{40, y, 240, 28}}, .text = "A label", .align = align, .shadow = true}));
        y += 36;
    }
    page.put(QVUI::newParagraph("A paragraph breaks its lines by counting their letters.", 24,
                                {.size = 16, .lineHeight = 1.3}),
             160, 340);
}

}  // namespace gallery
