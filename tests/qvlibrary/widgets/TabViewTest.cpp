/*
 * Checks that a tab view lays out its buttons, places its content and exchanges that content on a
 * tap. The newTabs helper logs each request for content and each insertion or removal, so a test
 * can compare the whole sequence as one list. A content is as wide as its tab's number, which is
 * how the log and the bounds tell which one is shown.
 */
#include "engine/display/Shapes.hpp"
#include "qvlibrary/audio/LibrarySounds.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/tabs/QVTabView.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

/// Three tabs, 80, 90 and 70 wide, of which the first has no content.
class TabViewTest : public StyleTest {
protected:
    // Takes the parameters by value and adds the buttons and callbacks, so a test states only what
    // differs. Both looks of a button are equal, hence selection is read from the button's state
    // and not from its size.
    Ref<QVTabView> newTabs(QVTabView::Params params) {
        for (const double width : {80, 90, 70}) {
            const ButtonStyle look{.width = width, .height = 30, .shape = ButtonShape{}};
            params.buttons.push_back({"Tab", look, look, kSFXButton});
        }
        params.contentCallback = [this](int tab) -> Ref<DisplayObject> {
            log.push_back(fmt::format("ask {}", tab));
            // Returning null means the tab has no content. The position 9, 9 is there to be
            // overridden when the content is placed.
            return tab == 1 ? nullptr : make<Rect>(9, 9, tab, 10);
        };
        const auto logged = [this](const char* what) {
            return [this, what](QVTabView&, DisplayObject& content) {
                log.push_back(fmt::format("{} {:g}", what, content.width()));
            };
        };
        params.callbacks = {logged("insert"), logged("remove")};
        return make<QVTabView>(params);
    }

    // Reads the state ids of all buttons, so a test sees that the old tab was deselected as well
    // as the new one selected.
    static std::vector<bool> selection(const QVTabView& tabs) {
        std::vector<bool> all;
        for (const auto& button : tabs.buttons()) {
            all.push_back(button->currentState() == StyleKey(true));
        }
        return all;
    }

    std::vector<std::string> log;
};

TEST_F(TabViewTest, TabsFollowOneAnotherAndContentsStartAtTheAreasCorner) {
    const auto row = newTabs({.contentViewParams = {.y = 30, .backgroundImage = frame("red")},
                              .initialContentIndex = 2,
                              .buttonOffset = {5, 0}});
    // The widths and gaps before the third button add up to 80 + 5 + 90 + 5 = 180.
    EXPECT_THAT(row->buttons()[2]->contentBounds(), isBox({180, 0, 250, 30}));
    EXPECT_THAT(row->contentView().child(0)->contentBounds(), isBox({0, 30, 10, 40}));
    EXPECT_THAT(row->getContent()->contentBounds(), isBox({0, 30, 2, 40}));
    EXPECT_EQ(row->indexOf(row->buttonView()), 1);

    const auto column = newTabs({.buttonViewParams = {.x = 10, .orientation = LayoutAxis::vertical},
                                 .initialContentIndex = 2,
                                 .ignoreReferencePoint = true});
    EXPECT_THAT(column->buttons()[2]->contentBounds(), isBox({10, 60, 80, 90}));
    // With the reference point ignored, the content of 2 by 10 is centred on the area's corner and
    // so reaches to -1 and -5.
    EXPECT_THAT(column->getContent()->contentBounds(), isBox({-1, -5, 1, 5}));
}

TEST_F(TabViewTest, ATapExchangesTheContentUnlessTheTabIsSelectedOrHasNone) {
    const auto tabs = newTabs({.initialContentIndex = 2});
    // Holding a Ref keeps the old content readable after its removal, when isReleased is asked.
    const auto old = tabs->getContent();
    tapOn(*tabs->buttons()[2]);
    tapOn(*tabs->buttons()[2]);
    tapOn(*tabs->buttons()[0]);
    // The new content is requested before the old one is removed. That order lets the last tap,
    // answered with null, leave tab 3 in place; the second tap on a selected tab asks for nothing.
    EXPECT_THAT(log, ElementsAre("ask 2", "insert 2", "ask 3", "remove 2", "insert 3", "ask 1"));
    EXPECT_THAT(selection(*tabs), ElementsAre(false, false, true));
    // The selected button is moved to the end of its siblings, in front of its neighbours.
    EXPECT_EQ(tabs->buttonView().children().back(), tabs->buttons()[2]);
    EXPECT_TRUE(old->isReleased());
    // Three taps but two sounds: not every tap on a tab is heard.
    EXPECT_EQ(std::ranges::count(takeCalls(), "audio.play"), 2);
}

}  // namespace
}  // namespace qv
