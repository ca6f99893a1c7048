/*
 * Puts alerts, toasts, the busy indicator and popups over a running game and works them with
 * simulated touches and keys. Each test shows something, waits for it to come in, acts on it, and
 * then checks what is seen, which button was answered and whether gameHeard moved. Alert answers
 * gather in the fixture's list, in the order in which they are given.
 */
#include "desktop/overlay/Dialogs.hpp"
#include "desktop/overlay/Toasts.hpp"
#include "engine/native/BusyIndicator.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/Popups.hpp"
#include "support/HostTest.hpp"

namespace desktop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialogsTest : public support::HostTest {
protected:
    // Shows an alert whose answer is appended to answers, then waits so that it can be touched. An
    // alert that is asked for behind another is still queued when this returns.
    void ask(std::string title, std::vector<std::string> buttons,
             std::string message = "Your client will miss today's workout.") {
        require<Alerts>().show({std::move(title), std::move(message), std::move(buttons),
                                [this](AlertAnswer answer) { answers.push_back(answer.button); }});
        wait(200ms);
    }

    std::vector<int> answers;
};

TEST_F(DialogsTest, AlertsTakeTurnsAndKeepTouchesAndKeysFromTheGame) {
    ask("Leave the gym?", {"Stay", "Leave"});
    ask("Second", {"Rate it now", "Remind me later", "No, thanks", "Never ask me again", "Fifth"});
    screenshot("alert");
    EXPECT_FALSE(sees("Second"));

    tapAt(5, 5);
    // A touch that starts on a button and is let go elsewhere does not count as a press, and
    // neither does a tap beside an alert that has buttons.
    drag(waitFor("Stay").center(), {160, 470});
    EXPECT_THAT(answers, IsEmpty());

    tap("Leave");
    wait(200ms);
    screenshot("alert-four-buttons");
    // Buttons count from 1, so Leave is 2.
    EXPECT_THAT(answers, ElementsAre(2));
    // The second alert is up by now, but its fifth button is not shown.
    EXPECT_FALSE(sees("Fifth"));

    driver().back();
    wait(kStep);
    // Back ends an alert with 0, the answer that stands for no button.
    EXPECT_THAT(answers, ElementsAre(2, 0));
    EXPECT_EQ(driver().dialog(), nullptr);
    EXPECT_EQ(gameHeard, 0);
    EXPECT_FALSE(driver().closed());
}

TEST_F(DialogsTest, ALongMessageScrollsAndLeavesTheButtonOnTheScreen) {
    std::string message;
    // Forty times 20 characters make 800, too many for the screen at once.
    for (int i = 0; i < 40; ++i) {
        message += "Keep your knees up. ";
    }
    ask("A title that is far too long for one line", {"OK"}, message);
    const double top = waitFor(message).yMin;
    drag({160, 300}, {160, 250});
    screenshot("alert-long");
    // The text follows the finger one to one: a drag from 300 to 250 moves it up by 50.
    EXPECT_NEAR(waitFor(message).yMin, top - 50, 0.01);
    EXPECT_LT(waitFor("OK").yMax, 480);
}

TEST_F(DialogsTest, AnAlertWithoutButtonsEndsAtATapBesideIt) {
    ask("", {});
    // A tap on the alert itself keeps it open; the later one near the corner ends it with 0.
    tapAt(160, 240);
    EXPECT_NE(driver().dialog(), nullptr);
    tapAt(5, 5);
    wait(kStep);
    EXPECT_THAT(answers, ElementsAre(0));
}

TEST_F(DialogsTest, TheBusyIndicatorBlocksTheGameButNotADialog) {
    require<BusyIndicator>().setShown(true);
    screenshot("busy");
    // Neither this tap nor Back may reach the game while the indicator is shown, yet the alert
    // asked for next still takes its tap.
    tapAt(160, 240);
    driver().back();
    ask("Buy?", {"Yes"});
    tap("Yes");
    wait(kStep);
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(gameHeard, 0);

    require<BusyIndicator>().setShown(false);
    // The same tap gets through once the indicator is hidden, which shows that it was what held
    // the earlier one back.
    tapAt(160, 240);
    EXPECT_GT(gameHeard, 0);
}

TEST_F(DialogsTest, ToastsFollowOneAnotherAndOneCanBeTapped) {
    int taps = 0;
    require<Toasts>().show({"Energy is full", "Your clients are waiting.", [&] { ++taps; }});
    require<Toasts>().show({.message = "Second"});
    wait(500ms);
    screenshot("toast");
    EXPECT_FALSE(sees("Second"));
    tap("Energy is full");
    // Tapping the same toast again must not run its action a second time.
    tap("Energy is full");
    EXPECT_EQ(taps, 1);
    waitFor("Second", 1s);
    wait(4s);
    EXPECT_FALSE(sees("Second"));
}

TEST_F(DialogsTest, PopupsAreNotedAndSayThatNothingIsSent) {
    std::vector<bool> sent;
    const ShareSheet sheet{.message = "Nia reached her goal!",
                           .images = {{"icon.png", Directory::resource}},
                           .onEnd = [&](bool wasSent) { sent.push_back(wasSent); }};
    auto& popups = require<Popups>();
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"popups.showMail", [&] { return popups.showMail({.to = "help@example.com"}); }},
        {"popups.showStorePage", [&] { return popups.showStorePage({}); }},
        {"popups.showRating", [&] { return popups.showRating({}); }},
        {"device.openUrl", [] { return require<DeviceControls>().openUrl("https://example.com"); }},
        {"popups.showShareSheet", [&] { return popups.showShareSheet(sheet); }},
    };
    for (const auto& [call, show] : cases) {
        EXPECT_TRUE(show()) << call;
        EXPECT_THAT(takeCalls(), Contains(call));
        ASSERT_NE(driver().dialog(), nullptr) << call;
        EXPECT_THAT(driver().dialog()->message, HasSubstr("nothing leaves this computer"));
        driver().answer(1);
    }
    // The loop answered the share sheet with 1, which reports false to onEnd. Answering 2 here
    // reports true, so sent ends as false, true.
    popups.showShareSheet(sheet);
    wait(200ms);
    screenshot("share");
    driver().answer(2);
    EXPECT_THAT(sent, ElementsAre(false, true));
}

}  // namespace
}  // namespace desktop
