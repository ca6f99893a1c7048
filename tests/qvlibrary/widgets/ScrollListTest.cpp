/*
 * Checks scrolling lists: which items get built, how they are laid out, and how touches, focus
 * changes and edits move them. The fixture builds lists around the screen's centre, and its items
 * write each gain or loss of focus and each tap to a shared log. Gestures and waits then drive the
 * list, and the results are read from the log, from the items' numbers and places, and from the
 * group's bounds. Item and section numbers count from 1, while getItems and headers are indexed
 * from 0.
 */
#include "engine/time/Tweens.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/lists/TableView.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using testing::IsEmpty, testing::Pair;

/// Lists of items 100 by 100, centred on the screen.
class ScrollListTest : public StyleTest {
protected:
    Ref<DisplayObject> newItem(std::string name, double height = 100) {
        const auto item = make<FocusableItem>();
        item->add<Rect>(0, 0, 100, height);
        item->focus.add([this, name](const FocusEvent& event) {
            log.push_back((event.phase == FocusEvent::Phase::got ? "got " : "lost ") + name);
        });
        item->touch.add([this, name](const TouchEvent& event) {
            if (event.isOver()) log.push_back("tap " + name);
            // Returning false lets the touch go on to the list, which needs it for dragging.
            return false;
        });
        return item;
    }

    // Overwrites the centre and the item callback, so callers set only the remaining fields. Each
    // item is named after the number it was built with and keeps that name when edits renumber it.
    ScrollListParams complete(ScrollListParams params) {
        params.centerX = 160;
        params.centerY = 240;
        params.itemCallback = [this](int index) { return newItem(std::to_string(index)); };
        return params;
    }

    void column(ScrollListParams params) {
        list = QVScrollList::newVerticalScrollList(complete(std::move(params)));
    }

    /// Glides between 60 and the bottom of the screen.
    void history(int count, int initialFocus = 1) {
        column({.numItems = count,
                .disableFocus = true,
                .initialFocus = initialFocus,
                .yOffset = 7,
                .topBorder = 60,
                .bottomBorder = 480});
    }

    void sections(std::vector<int> sizes) {
        // With sections, numItems is the number of sections and the size callback gives the items
        // in each. It holds a copy of sizes because the parameter is gone once this function
        // returns.
        column({.numItems = sizes.size(),
                .disableLazy = true,
                .yOffset = 10,
                .sectionHeaderCallback = [this](int) { return newItem("header", 20); },
                .sectionSizeCallback = [sizes](int section) { return sizes[section - 1]; },
                .headerPreviousOffSet = 5});
    }

    /// Each item's number and its place in the items group.
    std::vector<std::pair<int, double>> layout() const {
        std::vector<std::pair<int, double>> all;
        for (const auto& entry : list->itemsGroup().items()) {
            all.emplace_back(entry.index, entry.object->y());
        }
        return all;
    }

    double headerY(int slot) const { return list->itemsGroup().headers()[slot].object->y(); }
    Bounds bounds() const { return list->itemsGroup().contentBounds(); }
    Vec2 focusedCenter() const { return list->getFocusedItem()->contentBounds().center(); }
    // Needs a focused item: during a drag and in an empty list getFocusedItem gives null.
    int focused() const { return list->itemsGroup().entryOf(*list->getFocusedItem())->index; }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    void TearDown() override {
        // The items' listeners write to log, which is declared after list and so would be
        // destroyed before it. Letting the list go here avoids that.
        list.reset();
        StyleTest::TearDown();
    }

    Ref<QVScrollList> list;
    std::vector<std::string> log;
};

TEST_F(ScrollListTest, RefusesMissingArgumentsAndNumbersOutsideTheList) {
    EXPECT_EQ(refusal([] { QVScrollList::newVerticalScrollList({.numItems = 3}); }),
              "Error: missing input arguments!");
    const std::string outside = " Index out of bounds";
    EXPECT_EQ(refusal([&] { column({.numItems = 0}); }), outside);
    EXPECT_EQ(refusal([&] { column({.numItems = 2, .initialFocus = 3, .disableLazy = true}); }),
              outside);
    column({.numItems = 30});
    EXPECT_EQ(refusal([&] { list->focusOnItem(0); }), outside);
    EXPECT_EQ(refusal([&] { list->focusOnItem(31); }), outside);
}

TEST_F(ScrollListTest, BuildsOnlyWhatIsNearTheScreenAndTheRestOnDemand) {
    column({.numItems = 100, .initialFocus = 50});
    // Items 48 to 52 would fill the screen around number 50; a few more are built on each side.
    EXPECT_EQ(layout().front().first, 44);
    EXPECT_EQ(layout().back().first, 55);
    EXPECT_EQ(focusedCenter(), (Vec2{160, 240}));

    list->focusOnItem(80);
    // Focusing the item that already has the focus adds nothing to the log.
    list->focusOnItem(80);
    list->focusOnItem(2, 200ms);
    EXPECT_THAT(log, ElementsAre("got 50", "lost 50", "got 80", "lost 80", "got 2"));
    EXPECT_EQ(layout().back().first, 83);
    wait(220ms);
    EXPECT_EQ(focusedCenter(), (Vec2{160, 240}));
    // The group now runs without holes from item 1 to item 83, at 100 each.
    EXPECT_EQ(list->itemsGroup().overlay().height(), 8300);

    list->focusOnItem(100);
    // Reaching the last item completes the list, so nothing is left to build on demand.
    EXPECT_FALSE(list->itemsGroup().lazy());
    EXPECT_THAT(list->getItems(), SizeIs(100));
}

TEST_F(ScrollListTest, BordersLimitTheFocusOfAGlidingListAlsoAmongItemsBuiltBackwards) {
    history(100, 50);
    list->focusOnItem(10);
    EXPECT_EQ(focusedCenter().y, 240);
    list->focusOnItem(1);
    // Item 1 cannot be centred without leaving a hole above it, so the list stops at the border
    // plus the offset, 60 + 7. Aligning leaves the offset out.
    EXPECT_EQ(bounds().yMin, 67);
    list->alignWithMinBorder();
    EXPECT_EQ(bounds().yMin, 60);
    list->focusOnItem(100);
    EXPECT_EQ(bounds().yMax, 487);
    list->alignWithMaxBorder();
    EXPECT_EQ(bounds().yMax, 480);
    EXPECT_EQ(bounds().center().x, 160);
}

TEST_F(ScrollListTest, ATouchThatDoesNotMoveTheListGoesToWhatIsUnderIt) {
    sections({2, 1});
    takeLog();
    const double top = bounds().yMin;
    // Item 1 covers 190 to 290 on the screen and item 2 300 to 400. This drag stays on item 2 and
    // rises by only 10, so it is still a tap; 295 falls into the space between the two, and 170
    // hits the first header.
    drag({130, 345}, {190, 355});
    tapAt({160, 295});
    tapAt({160, 170});
    // Begins left of the list, so it does not move it, but ends over item 1, which takes the tap.
    drag({20, 200}, {160, 260});
    EXPECT_THAT(log, ElementsAre("tap 2", "tap header", "tap 1"));
    EXPECT_EQ(bounds().yMin, top);

    touchDown({160, 240});
    touchMove({160, 232});
    touchMove({160, 225});
    EXPECT_EQ(bounds().yMin, top - 15);
    // While the finger drags the list no item has the focus.
    EXPECT_EQ(list->getFocusedItem(), nullptr);
}

TEST_F(ScrollListTest, AnItemMayHoldTheTouchUntilItStrays) {
    history(20);
    const auto cell = list->getItems()[1];
    cell->touch.add([&stage = require<Stage>()](const TouchEvent& event) {
        // From here on the touch goes to the item alone, until the listener gives it back after 10
        // of travel.
        if (event.phase == TouchPhase::began) stage.setFocus(*event.target, event.id);
        if ((event.position() - event.start()).length() >= 10) stage.releaseFocus(event.id);
        return true;
    });
    takeLog();
    tapOn(*cell);
    EXPECT_THAT(takeLog(), ElementsAre("tap 2"));

    // The list never heard that tap end, and must not take this touch for its continuation.
    touchDown({20, 100});
    touchMove({160, 100});
    EXPECT_EQ(bounds().yMin, 67);
    touchUp({20, 100});

    touchDown({160, 240});
    touchMove({160, 220});
    touchMove({160, 200});
    // Once released, the touch counts from where it began, so the list makes up for the part the
    // item held: 67 - 40 = 27.
    EXPECT_EQ(bounds().yMin, 27);
}

TEST_F(ScrollListTest, AFlickMovesOnByOneAndASlowDragEndsOnTheNearestItem) {
    list = QVScrollList::newHorizontalScrollList(complete({.numItems = 3}));
    struct Gesture {
        double distance;
        int moves;
        int endsOn;
    };
    // Quick drags go one item on in their direction and stop at either end. Slow ones go by
    // distance: 30 of 100 falls back to item 2, and 50, exactly half way, goes to the later item.
    const Gesture gestures[] = {{30, 5, 1},  {-30, 5, 2}, {-30, 40, 2}, {-50, 50, 3},
                                {-30, 5, 3}, {130, 5, 2}, {30, 5, 1}};
    for (const auto [distance, moves, endsOn] : gestures) {
        drag({160, 240}, {160 + distance, 240}, moves);
        wait(120ms);
        EXPECT_EQ(focused(), endsOn) << distance << " in " << moves;
        EXPECT_EQ(focusedCenter(), (Vec2{160, 240}));
    }
}

TEST_F(ScrollListTest, LockingOnTheNearestItemTakesTheLaterOfTwoAndGivesItsPosition) {
    list = QVScrollList::newHorizontalScrollList(complete({.numItems = 3}));
    list->itemsGroup().translate(-50, 0);
    // The result is an index from 0, so 1 stands for item number 2.
    EXPECT_EQ(list->lockOnClosestItem(), 1);
    EXPECT_EQ(focused(), 2);
    wait(120ms);
    EXPECT_EQ(focusedCenter(), (Vec2{160, 240}));
}

TEST_F(ScrollListTest, AFlingGlidesByItsSpeedUntilFrictionABorderOrAFingerStopsIt) {
    history(12);
    drag({160, 450}, {160, 150}, 14);
    step(45);
    // The finger moves the list by 300 and the glide adds 238. The list's end is then still below
    // the border, so friction is what stops it one step later.
    EXPECT_NEAR(bounds().yMin, 67 - 300 - 238, 0.5);
    EXPECT_TRUE(list->isGliding());
    step();
    EXPECT_FALSE(list->isGliding());

    drag({160, 450}, {160, 250}, 4);
    wait(2s);
    // Here the glide would go further, but the bottom border at 480 cuts it short.
    EXPECT_DOUBLE_EQ(bounds().yMax, 480);
    EXPECT_THAT(list->getItems(), SizeIs(12));

    drag({160, 100}, {160, 200});
    touchDown({160, 200});
    EXPECT_FALSE(list->isGliding());
    touchUp({160, 200});

    drag({160, 100}, {160, 200});
    // The fixture still holds the list after it leaves the stage, so its state can be asked for.
    list->removeSelf();
    step();
    EXPECT_FALSE(list->isGliding());
}

TEST_F(ScrollListTest, ItemsThatFitBetweenTheBordersStayWhereTheyAre) {
    history(3);
    // Three items and two offsets make 314, less than the 420 between the borders, so neither
    // direction moves them.
    drag({160, 300}, {160, 100});
    drag({160, 100}, {160, 300});
    EXPECT_FALSE(list->isGliding());
    EXPECT_EQ(bounds().yMin, 67);
}

TEST_F(ScrollListTest, AnInsertionMakesRoomRenumbersAndTakesTheFocus) {
    column({.numItems = 3, .disableLazy = true, .yOffset = 10});
    list->addItemToList(2, newItem("new", 40), true);
    EXPECT_EQ(log.back(), "got new");
    wait(100ms);
    // Comes while the first insertion is still growing; both must end at full size and in the
    // right place.
    list->addItemToList(2, newItem("newer", 20), true);
    wait(300ms);
    list->addItemToList(6, newItem("last"));
    // With 10 before each item, the heights 100, 20 and 40 put the centres at 60, 130 and 170, and
    // the old items 2 and 3 follow as 4 and 5.
    EXPECT_THAT(layout(), ElementsAre(Pair(1, 60), Pair(2, 130), Pair(3, 170), Pair(4, 250),
                                      Pair(5, 360), Pair(6, 470)));
    EXPECT_EQ(list->getItems()[2]->height() * list->getItems()[2]->yScale(), 40);
    EXPECT_EQ(list->itemsGroup().overlay().height(), 510);
}

TEST_F(ScrollListTest, AnItemAtTheEndOfASectionGoesBeforeTheNextHeader) {
    sections({1, 0, 1});
    // A header adds its height of 20 to the offset of 10 and sits 5 after the item before it. The
    // empty section still has its header, so the last item starts at 130 + 10 + 20 + 20 = 180.
    EXPECT_THAT(layout(), ElementsAre(Pair(1, 80), Pair(1, 230)));
    list->addItemToList(2, 1, newItem("a"));
    list->addItemToList(1, 2, newItem("b"));
    EXPECT_THAT(layout(), ElementsAre(Pair(1, 80), Pair(2, 190), Pair(1, 320), Pair(1, 450)));
    EXPECT_THAT((std::vector{headerY(0), headerY(1), headerY(2)}), ElementsAre(15, 255, 385));

    list->removeItemFromList(1, 2);
    // With its section empty again, the second header is followed directly by the third, 20
    // further down.
    EXPECT_THAT((std::vector{headerY(0), headerY(1), headerY(2)}), ElementsAre(15, 255, 275));
}

TEST_F(ScrollListTest, AnAnimatedRemovalShrinksThenSlidesThenSnaps) {
    column({.numItems = 3, .initialFocus = 2, .disableLazy = true});
    const auto second = list->getItems()[1];
    takeLog();
    // There is no item 9, and asking to remove it changes nothing.
    list->removeItemFromList(9);
    list->removeItemFromList(2, true);
    wait(200ms);
    EXPECT_LT(second->xScale(), 0.3);
    wait(200ms);
    EXPECT_TRUE(second->isReleased());
    // The item has gone, but the focus passes on only after the others have slid together. The
    // removed item is not told that it lost the focus.
    EXPECT_THAT(log, IsEmpty());
    wait(150ms);
    EXPECT_THAT(layout(), ElementsAre(Pair(1, 50), Pair(2, 150)));
    EXPECT_THAT(log, ElementsAre("got 3"));
}

TEST_F(ScrollListTest, TheOnlyItemCanBeRemovedAndAnotherAdded) {
    column({.numItems = 1});
    list->removeItemFromList(1);
    EXPECT_EQ(list->getFocusedItem(), nullptr);
    list->addItemToList(1, newItem("new"));
    EXPECT_EQ(focusedCenter(), (Vec2{160, 240}));
}

TEST_F(ScrollListTest, AListMayGoFromItsOwnTapOrDuringAnEdit) {
    column({.numItems = 3});
    // Keeps the end of the removal in the test's hands, so that it can be called after the list
    // has gone.
    Action finishRemoval;
    list->removeItemFromList(3, true, [&](DisplayObject&, Action done) { finishRemoval = done; });
    list->addItemToList(1, newItem("new"), true);
    list->getFocusedItem()->touch.add([this](const TouchEvent& event) {
        // The list goes while it is still passing on the tap, with an insertion running and a
        // removal waiting for its end.
        if (event.isOver()) removeAndReset(list);
        return true;
    });
    step(3);
    tapAt({160, 240});
    // The late call must find no list to work on and do no harm, and the next step must leave no
    // tween alive.
    finishRemoval();
    EXPECT_EQ(require<Stage>().numChildren(), 0);
    step();
    EXPECT_EQ(require<Tweens>().liveCount(), 0);
}

TEST_F(ScrollListTest, ATableViewTakesItsSettingsFromItsStyleAndItsBordersFromTheCallerFirst) {
    const TableViewStyle style{.orientation = LayoutAxis::horizontal,
                               .mask = "icon.png",
                               .maskX = 100,
                               .xOffset = 20,
                               .disableFocus = true,
                               .leftBorder = 0,
                               .rightBorder = 320};
    const auto build = [](int) { return make<Rect>(0, 0, 100, 100); };
    list = newTableView(
        {.style = style, .y = 90, .numItems = 9, .itemCallback = build, .leftBorder = 30});
    // The caller's border of 30 replaces the style's 0. Item 1 then covers 50 to 150, and after
    // another offset of 20 item 2 starts at 170.
    EXPECT_THAT(list->getItems()[1]->contentBounds(), isBox({170, 40, 270, 140}));
    // The mask takes x from the style and, as the style gives no y, the table's own 90.
    EXPECT_EQ((Vec2{list->mask()->x, list->mask()->y}), (Vec2{100, 90}));
    EXPECT_EQ(newTableView({.style = TableViewStyle{}}), nullptr);
}

struct CellStyle {
    static constexpr std::string_view kCategory = "cell";

    double height = 0;
};

TEST_F(ScrollListTest, ACellStyleIsTheCallersOwnRecord) {
    configureDefaultStyleSheet(StyleSheet().add<CellStyle>({{"Row", {44}}}));
    EXPECT_EQ(getCellStyle<CellStyle>("Row")->height, 44);
    EXPECT_THAT(refusal([] { getCellStyle<CellStyle>("Other"); }), HasSubstr("getCellStyle"));
}

}  // namespace
}  // namespace qv
