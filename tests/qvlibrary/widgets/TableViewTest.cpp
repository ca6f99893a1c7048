/*
 * Checks a list that shows many records with a few row objects, which it fills again as they
 * scroll out of sight. The newList helper gives every record a content whose x equals its number,
 * and ids uses this to confirm that each row shows the record it claims. With a screen 480 high,
 * the margins leave 412 for rows, and most expected offsets follow from that and the row height of
 * 60.
 */
#include "engine/display/Screen.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/table/QVTableView.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using testing::IsEmpty;

/// Rows of 60 between the default margins of 20 and 48; row 1 starts at y = 20.
class TableViewTest : public StyleTest {
protected:
    // The optional category function groups the records, and the order at the end says which
    // groups come first.
    Ref<QVTableView> newList(int count, std::function<std::string(const int&)> cat = {}) {
        std::vector<int> records;
        for (int record = 1; record <= count; ++record) {
            records.push_back(record);
        }
        const auto content = [](int record) { return make<Rect>(record, 30, 10, 10); };
        return QVTableView::newList({.data = {records, content, std::move(cat)},
                                     .look = {"icon.png", "icon.png", 320, 60},
                                     .onRelease =
                                         [this](const TouchEvent& event) {
                                             // The cast relies on the event's target being the row
                                             // itself, not the content inside it.
                                             taps.push_back(
                                                 static_cast<TableRow*>(event.target)->id());
                                             return true;
                                         },
                                     .order = {"none", "even"}});
    }

    static std::vector<int> ids(QVTableView& list, bool highlightedOnly = false) {
        std::vector<int> all;
        for (const auto& row : list.listItems().rows()) {
            // Fails if a reused row kept the content of its former record.
            EXPECT_EQ(row->children().back()->x(), row->id());
            if (!highlightedOnly || row->isHighlighted()) all.push_back(row->id());
        }
        return all;
    }

    /// Rests before it lifts, so that no fling follows.
    void pull(double from, double to) {
        touchDown({100, from});
        touchMove({100, to});
        // The pause is what stops the fling, so the list stays exactly where the finger put it.
        step();
        touchUp({100, to});
    }

    std::vector<int> taps;
};

TEST_F(TableViewTest, AScreenfulOfRowsIsUsedOverAndOver) {
    const auto list = newList(400);
    EXPECT_THAT(ids(*list), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    pull(420, 60);
    // Moved by 360, six rows, the list still keeps row 6, whose lower edge touches the top.
    EXPECT_THAT(ids(*list), ElementsAre(6, 7, 8, 9, 10, 11, 12, 13, 14));
    pull(100, 230);
    EXPECT_THAT(ids(*list), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12));
    // At an offset of -230 the tap falls at 50 - 20 + 230 = 260 in the list, within row 5 at 240
    // to 300.
    tapAt({100, 50});
    EXPECT_THAT(taps, ElementsAre(5));

    list->listItems().scroll(-23000);
    list->scrollTo();
    wait(1s);
    EXPECT_EQ(list->listItems().y(), 0);
    EXPECT_EQ(ids(*list).front(), 1);
}

TEST_F(TableViewTest, ItResistsAndBouncesAtBothEnds) {
    const auto list = newList(20);
    touchDown({100, 50});
    touchMove({100, 80});
    touchMove({100, 120});
    // The first 30 count in full and the next 40, begun outside the range, by half: 30 + 20 = 50.
    EXPECT_EQ(list->listItems().y(), 50);
    touchUp({100, 120});
    wait(450ms);
    EXPECT_EQ(list->listItems().y(), 0);

    drag({100, 420}, {100, 60}, 4);
    wait(2s);
    // The last row ends at the window's lower edge: 412 less 20 rows of 60.
    EXPECT_EQ(list->listItems().y(), 412 - 1200);

    const auto fewRows = newList(3);
    // Three rows take only 180 of the 412, so there is nothing to scroll and the list returns to
    // its top.
    pull(150, 50);
    EXPECT_LT(fewRows->listItems().y(), 0);
    wait(450ms);
    EXPECT_EQ(fewRows->listItems().y(), 0);
    // The newer list lies over the older one and takes the touch, so the older has not moved.
    EXPECT_EQ(list->listItems().y(), 412 - 1200);
}

TEST_F(TableViewTest, OnATallScreenTheRowsReachItsBottom) {
    // Must precede newList, so that the list is built for the taller screen.
    require<Screen>().setPixelSize({640, 1136});  // 568 units, so rows are seen in 500.
    const auto list = newList(20);
    EXPECT_THAT(ids(*list), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    list->listItems().scroll(-130);
    // Rows have to reach the bottom of the visible range at this offset, 130 + 500 = 630.
    EXPECT_GE(list->listItems().rows().back()->y() + 60, 130 + 500);

    drag({100, 420}, {100, 60}, 4);
    wait(2s);
    EXPECT_EQ(list->listItems().y(), 500 - 1200);
}

TEST_F(TableViewTest, AHeldRowIsHighlightedAndOnlyAShortDragIsATap) {
    const auto list = newList(20);
    touchDown({100, 110});
    // The highlight comes late: not yet after five frames, but there after seven.
    step(5);
    EXPECT_THAT(ids(*list, true), IsEmpty());
    step(2);
    EXPECT_THAT(ids(*list, true), ElementsAre(2));
    // Nine units end the highlight but not the tap. The pull of ten below is no tap any more, so
    // taps holds one entry.
    touchMove({100, 101});
    EXPECT_THAT(ids(*list, true), IsEmpty());
    step();
    touchUp({100, 101});
    pull(170, 160);
    EXPECT_THAT(taps, ElementsAre(2));
}

TEST_F(TableViewTest, ASelectionStaysWithItsRecordNotWithItsRowObject) {
    const auto list = newList(40);
    list->enableSelected();
    tapAt({100, 170});
    // Selecting row 2 takes the selection from row 3, which was tapped first.
    tapAt({100, 110});
    EXPECT_THAT(ids(*list, true), ElementsAre(2));
    pull(420, 60);
    // The object that showed record 2 now serves another record and must not carry the highlight
    // along.
    EXPECT_THAT(ids(*list, true), IsEmpty());
    pull(60, 420);
    EXPECT_THAT(ids(*list, true), ElementsAre(2));
}

TEST_F(TableViewTest, AHeaderStaysAtTheTopUntilTheNextPushesItOut) {
    const auto list = newList(20, [](int record) { return record % 2 == 0 ? "even" : "odd"; });
    // The even records come first because the order names them. "odd" is not named and follows
    // after them, while "none" has no records and gets no header.
    EXPECT_THAT(ids(*list), ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18));
    const auto& headers = list->listItems().headers();
    ASSERT_THAT(headers, SizeIs(2));
    list->listItems().scroll(-300);
    EXPECT_EQ(headers[0]->contentBounds().yMin, 20);
    list->listItems().scroll(-610);
    // The first header and ten rows put the second header at 24 + 600 = 624 in the list, on screen
    // at 20 + 624 - 610 = 34. Being 24 high, the first is pushed up to 10.
    EXPECT_EQ(headers[0]->contentBounds().yMin, 10);
    EXPECT_EQ(headers[1]->contentBounds().yMin, 34);
    tapAt({100, 80});
    // The tap is at 670 in the list, in the row that follows the second header: record 1, the
    // first odd one.
    EXPECT_THAT(taps, ElementsAre(1));
}

TEST_F(TableViewTest, ARowMadeOnItsOwnScrollsAndHighlightsLikeTheListsRows) {
    const auto list = newList(40);
    std::vector<std::string> own;
    // No list is passed in, yet a drag that starts on this row moves the list, while a tap runs
    // the row's own callback and not the list's.
    const auto row = QVTableView::newListItem({"icon.png", "icon.png", 320, 60},
                                              make<Rect>(0, 0, 10, 10), 7, [&](const TouchEvent&) {
                                                  own.push_back("tap");
                                                  return true;
                                              });
    row->setY(400);
    touchDown({100, 430});
    step(7);
    EXPECT_TRUE(row->isHighlighted());
    touchUp({100, 430});
    EXPECT_FALSE(row->isHighlighted());
    EXPECT_THAT(own, ElementsAre("tap"));
    EXPECT_THAT(taps, IsEmpty());

    pull(430, 330);
    EXPECT_EQ(list->listItems().y(), -100);
}

TEST_F(TableViewTest, ATapMayCleanTheListUp) {
    // Declared before it is assigned so that the callback can capture it by reference and clear
    // it.
    Ref<QVTableView> list;
    list = QVTableView::newList(
        {.data = std::vector<std::string>{"One", "Two"}, .onRelease = [&](const TouchEvent&) {
             list->cleanUp();
             // Scrolling a list that has just been cleaned up must do no harm.
             list->scrollTo();
             // Drops the test's Ref while the tap is still being handled, so the event code must
             // not depend on it afterwards.
             removeAndReset(list);
             return true;
         }});
    tapOn(*list->listItems().rows()[1]);
    step();
    EXPECT_EQ(require<Stage>().numChildren(), 0);
}

}  // namespace
}  // namespace qv
