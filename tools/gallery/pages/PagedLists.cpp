/*
 * Shows three lists of numbered tiles that scroll freely, snap to the middle or turn page by page.
 * Each list gets its scroll pages in a window from addPagesWindow, inserts its tile builders into
 * the model and is started last. A builder makes its tile only when its build function is called,
 * not when it is inserted.
 */
#include "engine/display/Container.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/scrollpages/LineMosaicScroll.hpp"
#include "qvlibrary/widgets/scrollpages/LineMosaicSnapScroll.hpp"
#include "qvlibrary/widgets/scrollpages/LineSnapScroll.hpp"

namespace gallery {
namespace {

constexpr double kListWidth = 280;

// Gives a builder for the tile, not the tile itself. The build function copies the number and the
// size, so it can be called at a later time and more than once.
Ref<PageBuilder> numberedTile(int number, Vec2 size) {
    const auto build = [=](const PageBuilder&) {
        constexpr std::uint32_t kColors[] = {0xFF5E57, 0x14C2B4, 0x8A57E0, 0x2FA8F5, 0xFF6FAE};
        auto tile = make<Group>();
        // The tile is 6 smaller than its cell both ways, which leaves a gap of 6 between
        // neighbours. The remainder keeps the index within the five colours, so tile 7 takes entry
        // 2.
        tile->add<RoundedRect>(0, 0, size.x - 6, size.y - 6, 8)
            ->setFillColor(Color::hex(kColors[number % std::size(kColors)]));
        tile->insert(newText({TextStyle{"trimtide", 22}, std::to_string(number)}));
        return tile;
    };
    return std::make_shared<PageBuilder>(PageBuilder{.scrollSize = size, .build = build});
}

/// Scroll pages in a clipping window, with their origin on its top left corner.
template <class Controller>
auto addPagesWindow(Page& page, double top, double height, const LineMosaic::Config& model,
                    const typename Controller::Config& controller) {
    using Pages = ScrollPages<LineMosaic, Controller>;
    // The window is placed by its centre, so a top of 35 and a height of 190 put it at y 130.
    const auto window = page.put(make<Container>(kListWidth, height), 160, top + height / 2);
    return window->put(
        make<Pages>(typename Pages::Config{.modelConfig = model, .controllerConfig = controller}),
        -kListWidth / 2, -height / 2);
}

void addFreeMosaic(Page& page) {
    page.caption("Free scrolling; a tap removes a tile", 160, 20);
    auto& pages = *addPagesWindow<LineMosaicScroll>(
        page, 35, 190, {.maxLimitedSize = kListWidth, .maxScrollableSize = 190},
        {.scrollSize = 190});
    // Four tiles of 70 fill the width of 280, so the 200 tiles make 50 lines of 56, far more than
    // the window's 190 can show.
    for (int number = 1; number <= 200; ++number) {
        const auto builder = numberedTile(number, {70, 56});
        // Wraps the plain build function, which is copied into the capture before it is replaced,
        // to add a touch listener to each tile made. The builder is captured weakly because it
        // stores this very function; a shared pointer would make it own itself and never be freed.
        builder->build = [&pages, plain = builder->build,
                          weak = std::weak_ptr(builder)](const PageBuilder& self) {
            auto tile = plain(self);
            tile->touch.add(pages.controller().newTouchListenerForObjects(
                [&pages, weak](const TouchEvent& event) {
                    // Acts only when the touch ends; the other phases are just reported as
                    // handled.
                    if (event.phase == TouchPhase::ended) {
                        // Pages are removed by their builder, so the weak pointer is locked to get
                        // back the one that was inserted into the model.
                        pages.controller().removePages(
                            {weak.lock()}, {.transitionTime = 200ms, .delayStep = 15ms});
                    }
                    return true;
                }));
            return tile;
        };
        pages.model().insertBuilder(builder);
    }
    pages.gameObject_start();
}

void addSnappingRow(Page& page) {
    page.caption("Snapping to the middle", 160, 250);
    const auto pages = addPagesWindow<LineMosaicSnapScroll>(
        page, 265, 60, {LayoutAxis::horizontal, 60, kListWidth / 2, -kListWidth / 2},
        {.scrollSize = kListWidth, .startPosition = 150, .touchAreaOffset = {-kListWidth / 2, 0}});
    // Moves the pages' origin from the window's left edge, at -140, to its middle, where the tiles
    // snap. The touch area's offset of -140 makes up for this and keeps it at the left edge.
    pages->setX(0);
    for (int number = 1; number <= 30; ++number) {
        pages->model().insertBuilder(numberedTile(number, {60, 60}));
    }
    pages->gameObject_start();
}

void addPager(Page& page) {
    page.caption("Page by page", 160, 350);
    const auto pages =
        addPagesWindow<LineSnapScroll>(page, 365, 100, {LayoutAxis::horizontal, 100, kListWidth},
                                       {.scrollSize = kListWidth, .elasticOnBorders = true});
    // Each tile is as wide as the window and the scroll size, so one tile is one page.
    for (int number = 1; number <= 5; ++number) {
        pages->model().insertBuilder(numberedTile(number, {kListWidth, 100}));
    }
    pages->gameObject_start();
}

}  // namespace

void showPagedLists(Page& page) {
    addFreeMosaic(page);
    addSnappingRow(page);
    addPager(page);
}

}  // namespace gallery
