/*
 * Shows the same three tabs twice, as a row and as a column. The caller supplies only the layout;
 * newTabs adds the buttons and the content callback to its own copy of those parameters before
 * making the view.
 */
#include "gallery/Samples.hpp"
#include "qvlibrary/widgets/tabs/QVTabView.hpp"

namespace gallery {
namespace {

ButtonStyle tabLook(const Color& color) {
    return {.font = "trimtide",
            .fontSize = 14,
            .labelColor = Color{},
            .width = 88,
            .height = 34,
            .shape = ButtonShape{.kind = ButtonShape::Kind::roundedRect,
                                 .cornerRadius = 8,
                                 .fillColor = PerLook{color, Color::hex(0xFFD200)}}};
}

Ref<QVTabView> newTabs(QVTabView::Params params, Size area) {
    for (const char* label : {"Cardio", "Muscle", "Fat"}) {
        // Tab numbers count from 1: the list is still empty for the first label, giving 0 + 1. The
        // content callback uses the same numbering, so a tab's second look and its card share a
        // colour.
        const int number = static_cast<int>(params.buttons.size()) + 1;
        params.buttons.push_back(
            {label, tabLook(Color::hex(0x1B1C28)), tabLook(sampleColor(number))});
    }
    // The area is captured by value because the callback is used after newTabs has returned.
    params.contentCallback = [area](int tab) {
        auto card = newCard(fmt::format("Content {}", tab), area, sampleColor(tab));
        card->setAnchorChildren(true);
        return card;
    };
    return make<QVTabView>(params);
}

}  // namespace

void showTabs(Page& page) {
    // The content starts at y 40, which clears the 34 high buttons by 6.
    page.put(newTabs({.contentViewParams = {.y = 40}, .buttonOffset = {8, 0}}, {280, 150}), 20, 24);
    page.caption("a row of tabs", 160, 230);
    // Here the content moves to x 94 instead, 6 beyond the 88 wide buttons.
    page.put(newTabs({.buttonViewParams = {.orientation = LayoutAxis::vertical},
                      .contentViewParams = {.x = 94},
                      .initialContentIndex = 3,
                      .buttonOffset = {0, 6}},
                     {186, 170}),
             20, 264);
    page.caption("a column, opened on the third", 160, 450);
}

}  // namespace gallery
