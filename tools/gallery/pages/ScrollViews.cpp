/*
 * Fills two scroll views with numbered cards: a list that scrolls only vertically and a larger
 * grid that scrolls both ways. The same helper lays out both, and the content is in place before
 * either view is moved.
 */
#include "gallery/Samples.hpp"
#include "qvlibrary/widgets/scrollview/ScrollView.hpp"

namespace gallery {
namespace {

void fillWithCards(WidgetScrollView& view, int columns, int rows, Size card) {
    for (int number = 0; number < columns * rows; ++number) {
        // Cards run row by row. With 8 columns of 70 by 70 cards, number 10 falls in column 2, row
        // 1, is labelled 11 and is centred at (191, 113). With no columns the loop never runs, so
        // there is no division by zero.
        const int column = number % columns;
        const int row = number / columns;
        view.put(newCard(std::to_string(number + 1), card, sampleColor(number)),
                 column * (card.width + 8) + card.width / 2,
                 row * (card.height + 8) + card.height / 2);
    }
}

}  // namespace

void showScrollViews(Page& page) {
    const ScrollViewStyle column{.backgroundColor = Color::hex(0xFFF4DC),
                                 .topPadding = 8,
                                 .bottomPadding = 8,
                                 .horizontalScrollDisabled = true,
                                 .autoHideScrollBar = false};
    const auto list = page.put(
        newScrollView({.style = column, .top = 20, .left = 20, .width = 280, .height = 190}));
    fillWithCards(*list, 1, 8, {260, 44});
    // The 260 wide cards then span 8 to 268 of the 280 wide view.
    list->getView().setX(8);
    page.caption("a column with padding and a bar that stays", 160, 224);

    const auto map = page.put(widget::newScrollView(
        {.left = 20, .top = 250, .width = 280, .height = 190, .hideBackground = true}));
    fillWithCards(*map, 8, 8, {70, 70});
    // The grid is 616 wide and high, larger than the view both ways, and negative offsets move it
    // left and up.
    map->scrollToPosition({.x = -110, .y = -120});
    page.caption("both ways, with no background", 160, 454);
    page.settleTime = 500ms;
}

}  // namespace gallery
