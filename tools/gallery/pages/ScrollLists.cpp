/*
 * Compares three table views: a horizontal one that snaps to a focused item, a vertical one built
 * on demand, and a vertical one with sections that is edited after it is built. The lists get
 * their items from callbacks, so the builders here only turn an index into a card. addColumn gives
 * both vertical lists the same style and clipping window.
 */
#include "engine/display/Container.hpp"
#include "gallery/Samples.hpp"
#include "qvlibrary/widgets/lists/TableView.hpp"

namespace gallery {
namespace {

constexpr double kTop = 150;
constexpr double kBottom = 450;

// A slide starts half transparent because it has no focus yet; gaining focus makes it opaque, and
// any other phase returns it to half.
Ref<FocusableItem> newSlide(int number) {
    auto slide = make<FocusableItem>();
    slide->put(newCard(std::to_string(number), {90, 80}, sampleColor(number)));
    slide->setAlpha(0.5);
    slide->focus.add([](const FocusEvent& event) {
        event.target->setAlpha(event.phase == FocusEvent::Phase::got ? 1 : 0.5);
    });
    return slide;
}

Ref<Group> newRow(int index, int section) {
    return newCard(fmt::format("Row {}", index), {140, 40}, sampleColor(section));
}

/// A gliding column in a window that clips it.
Ref<QVScrollList> addColumn(Page& page, double x, TableViewParams params) {
    // This replaces any style the caller has set; params is a by-value copy, so nothing changes
    // outside.
    params.style = TableViewStyle{.orientation = LayoutAxis::vertical,
                                  .yOffset = 5,
                                  .disableFocus = true,
                                  .topBorder = kTop,
                                  .bottomBorder = kBottom,
                                  .headerPreviousOffSet = 5,
                                  .headerNextOffSet = 5};
    params.x = x;
    const auto list = newTableView(params);
    // The window is 300 high and centred at y 300, so it covers exactly the range between the two
    // borders.
    const auto window = page.put(make<Container>(150, kBottom - kTop), x, (kTop + kBottom) / 2);
    // Offsetting the list by minus the window's position cancels that position, so the list still
    // works in page coordinates. For x 82 the window is at (82, 300) and the list at (-82, -300),
    // and the borders at 150 and 450 keep their meaning.
    return window->put(list, -window->x(), -window->y());
}

}  // namespace

void showScrollLists(Page& page) {
    page.put(
        newTableView({.style = TableViewStyle{.orientation = LayoutAxis::horizontal, .xOffset = 10},
                      .y = 65,
                      .numItems = 100,
                      .itemCallback = newSlide,
                      .initialFocus = 50}));
    page.caption("a hundred items that snap", 160, 120);

    const auto lazy = addColumn(page, 82, {.numItems = 100, .itemCallback = newRow});
    // Moving the content up by 250 shows the list partway down, with rows that were not at the top
    // to begin with.
    lazy->moveGroup(0, -250);
    page.caption("gliding, built on demand", 82, 464);

    const auto newHeader = [](int section) {
        return newCard(fmt::format("Section {}", section), {140, 24}, Color::hex(0x1B1C28));
    };
    // Lazy building is turned off, so the rows already exist when addItemToList puts another among
    // them.
    const auto edited = addColumn(page, 238,
                                  {.numItems = 4,
                                   .itemCallback = newRow,
                                   .disableLazy = true,
                                   .sectionHeaderCallback = newHeader,
                                   .sectionSizeCallback = [](int) { return 2; }});
    edited->addItemToList(3, 1, newCard("Added", {140, 40}, sampleColor(0)), true);
    page.caption("sections, with a row added", 238, 464);
    page.settleTime = 400ms;
}

}  // namespace gallery
