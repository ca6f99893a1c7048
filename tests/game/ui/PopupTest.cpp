/*
 * Checks that a popup holds back touches while it is up, calls back once however its closing is
 * disturbed, and leaves a usable home screen. Each test pushes popups over the home screen, and
 * the shared counter adds up the closings of all of them.
 */
#include "game/ui/Popup.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class PlainPopup : public Popup {
public:
    PlainPopup(QVContentStack& stack, Options options) : Popup(stack, std::move(options)) {
        addCloseButton();
    }
};

class PopupTest : public support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        reachHome();
    }

    Ref<Popup> push() {
        const Popup::Options look{.box = {200, 200}, .onClosed = [this] { ++closings; }};
        return std::static_pointer_cast<Popup>(
            stack().pushContentAndStart(contentOf<PlainPopup>(look)));
    }

    // The tap on the options button is the real proof: it opens the settings only if no popup and
    // no touch lock is left.
    void expectLiveHome() {
        wait(1s);
        EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentHome"));
        EXPECT_FALSE(driver().dialog());
        tap("bt_options_notpressed");
        EXPECT_EQ(topScreen(), "ContentSettings");
    }

    int closings = 0;
};

TEST_F(PopupTest, KeepsTouchesFromTheScreenBeneath) {
    push();
    tap("bt_options_notpressed");
    wait(1s);
    tap("bt_options_notpressed");
    // Background, home and popup make three, so neither tap has opened the settings.
    EXPECT_EQ(screens().size(), 3U);
    tap("bt_close_notpressed");
    expectLiveHome();
}

TEST_F(PopupTest, ClosesOnceWhenAskedDuringTheOpeningAndAgainDuringTheClosing) {
    const auto popup = push();
    wait(100ms);
    driver().back();
    wait(100ms);
    driver().back();
    popup->finish();
    expectLiveHome();
    EXPECT_EQ(closings, 1);
}

TEST_F(PopupTest, PoppedDuringItsClosingItStillCallsBackOnceAndUnlocks) {
    push()->finish();
    wait(100ms);
    stack().popContent();
    expectLiveHome();
    EXPECT_EQ(closings, 1);
}

TEST_F(PopupTest, ClosedBeneathAnotherItLeavesWithThatOne) {
    push()->finish();
    push();
    wait(1s);
    // The lower popup has called back although another one still covers it.
    EXPECT_EQ(closings, 1);
    tap("bt_close_notpressed");
    expectLiveHome();
    EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace game
