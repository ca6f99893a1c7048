/*
 * Follows a case from its end to the history: the success or failure screen, its popup, a new
 * level, the before-and-after popup and the shared picture. The fixture starts at home and offers
 * shortcuts that clear the stack, end a case or fill the history with completed clients. These use
 * slot 1 and the current case, so a new client is made current before its case can be ended. Tests
 * of the popup alone push it with a copy of a completed client's record. Layout is checked by
 * comparing bounds, and photos are checked on the disk too.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/NameData.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/screens/CaseEnding.hpp"
#include "game/screens/ContentCaseHistory/ContentCaseHistoryStylesheet.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr char kNext[] = "bt_next_notpressed";
constexpr char kShare[] = "bt_share_notpressed";
// The background of a card that holds a client, so counting it counts the clients shown in the
// history.
constexpr char kFullCard[] = "holder_bg_picturefull";

class OutcomeTest : public support::ScreenTest {
protected:
    static CaseManager& cases() { return require<CaseManager>(); }
    static PlayerLevelManager& levels() { return require<PlayerLevelManager>(); }

    void clearScreens() {
        // Pops from the top until one content is left, the background at the bottom of the stack.
        while (stack().getAmountContents() > 1) {
            stack().popContent();
        }
    }

    static Ref<Case> newClient() {
        auto client = cases().addNewCase(caseSlot(1));
        // Needed because endCurrentCase and removeCurrentCase take no slot and work on the current
        // case.
        cases().setCurrentCaseByIndex(1);
        return client;
    }

    /// Ends a new client's case as the client screen does.
    void endACase(bool isSuccessful) {
        newClient();
        clearScreens();
        stack().pushContentAndStart(endCurrentCase(isSuccessful, "Case"));
    }

    /// The n-th client owns the first n gadgets.
    void complete(int clients) {
        const auto& gadgets = EquipmentData::equipments();
        for (int n = 0; n < clients; ++n) {
            const auto client = newClient();
            // The bound of nine keeps the index within the first nine gadgets, however many cases
            // have been completed.
            for (int owned = 0; owned < std::min<int>(cases().getCompletedCasesCount(), 9);
                 ++owned) {
                client->addEquipment(gadgets[owned]);
            }
            for (const Stat stat : kStats) {
                // Adds the distance to the goal, which may be negative: a stat of 40 with a goal
                // of 55 gets 15, one of 60 gets -5.
                client->addStat(stat, client->goal().final[stat] - client->stats()[stat]);
            }
            cases().removeCurrentCase(true);
            wait(50ms);
        }
    }

    void openHistory() {
        clearScreens();
        open(routes::caseHistory);
    }

    void pushBeforeAndAfter(int index, bool animated = true) {
        // The popup gets a client of its own, built from the stored record. The index of completed
        // cases starts at 1.
        const auto client = std::make_shared<Case>(*cases().getCompletedCaseByIndex(index));
        stack().pushContentAndStart(routes::beforeAndAfter, {client, animated});
    }

    std::filesystem::path sharedPicture() const {
        return dataFolder.path() / "temporary/SharedPicture.png";
    }

    void SetUp() override {
        ScreenTest::SetUp();
        reachHome();
    }
};

TEST_F(OutcomeTest, ANewLevelHoldsThePopupOpenUntilItHasBeenPresented) {
    endACase(true);
    // Read as soon as the case has ended and compared again when the popup is open: the coins are
    // paid at the end of the case, and the popup merely presents them.
    const double paid = require<QVCredits>().getCredits(kCreditSoftCurrency);
    waitForScreen("ContentCaseSuccessPopup", 400ms);
    EXPECT_THAT(texts(), IsSupersetOf({"Success!", "+30", "+10", "Level 1"}));
    EXPECT_EQ(require<QVCredits>().getCredits(kCreditSoftCurrency), paid);
    // The popup still shows level 1, so neither the button nor the back key may close it before
    // level 2 has been presented.
    tap(kNext);
    driver().back();

    waitForScreen("ContentLevelUpPopup");
    EXPECT_TRUE(sees("Level 2"));
    driver().back();
    // The level's popup closes onto the success popup, which the back key can now close as well.
    waitForScreen("ContentCaseSuccessPopup");
    driver().back();
    waitForScreen("ContentCaseSuccess", 100ms);
    EXPECT_TRUE(sees("Level 2"));

    waitForScreen("ContentBeforeAndAfter");
    driver().back();
    wait(1s);
    // The history has taken the place of the success screen, so the next back key leads home.
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentCaseHistory"));
    driver().back();
    waitForScreen("ContentHome");
}

TEST_F(OutcomeTest, TheTopLevelIsPresentedOnceAndItsBarStaysFull) {
    // A single point below level 20, so the experience from the next success is sure to reach it.
    levels().increaseExperience(levels().getExperienceForLevel(20) - 1);
    endACase(true);
    waitForScreen("ContentCaseSuccessPopup", 400ms);
    // The popup opens on level 19 with its bar a point short of full, which serves as the measure
    // for a full bar.
    const double full = waitFor("bar_fill").width();
    EXPECT_TRUE(sees("Level 19"));
    waitForScreen("ContentNewMedalPopup");
    EXPECT_TRUE(sees("Level 20"));
    // After an ordinary new level a bar would start again. At the top level it has to stay at full
    // width.
    EXPECT_NEAR(waitFor("bar_fill").width(), full, 0.1);

    endACase(true);
    waitForScreen("ContentCaseSuccessPopup", 3s);
    // The second success brings no new level, so nothing covers the popup and the next button
    // works straight away.
    EXPECT_EQ(topScreen(), "ContentCaseSuccessPopup");
    EXPECT_NEAR(waitFor("bar_fill").width(), full, 0.1);
    tap(kNext);
    waitForScreen("ContentBeforeAndAfter");
}

TEST_F(OutcomeTest, AFailureShowsItsFractionOfExperienceAndNoCoins) {
    clearScreens();
    // The route is opened directly, because this way the test can choose a fraction of experience.
    open(routes::caseFail.with({.client = newClient(), .earnedExperience = 2.5}));
    // The back key does not skip the popup: it must still come before home.
    driver().back();
    waitForScreen("ContentCaseFailPopup");
    EXPECT_THAT(texts(), IsSupersetOf({"Failed!", "+2.5", "SORRY!"}));
    EXPECT_FALSE(sees("icon_coin"));
    driver().back();
    waitForScreen("ContentHome");
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentHome"));
}

TEST_F(OutcomeTest, ATapOpensAPhotoAndADragScrollsTheLastOneClearOfTheBanner) {
    complete(13);
    openHistory();
    const Bounds first = findAll(kFullCard).front();
    EXPECT_NEAR(first.yMin, 60, 0.5);
    EXPECT_TRUE(first.contains(waitFor("characterPhoto1.png").center()));

    // A sideways drag that starts on a photo must not open it. The assertion after the swipes
    // confirms that the history is still on top.
    drag(first.center(), first.center() + Vec2{30, 0});
    for (int swipe = 0; swipe < 3; ++swipe) {
        // Each swipe moves the finger up by 280, and the pause lets the list come to rest before
        // the next one.
        drag({160, 380}, {160, 100}, 20);
        wait(1s);
    }
    ASSERT_EQ(topScreen(), "ContentCaseHistory");
    const Bounds last = waitFor("characterPhoto13.png");
    EXPECT_LT(last.yMax, 400);

    // The photos pass on under the top bar, which is drawn over them.
    EXPECT_LT(findAll(kFullCard).front().yMin, 20);

    // A finger that moves by only 9 still counts as a tap and opens the photo.
    drag(last.center(), last.center() + Vec2{0, 9});
    waitForScreen("ContentBeforeAndAfter");
    EXPECT_EQ(findAll(cases().getCompletedCaseByIndex(13)->name).size(), 2);
}

TEST_F(OutcomeTest, EveryNameFitsOnItsCard) {
    namespace styles = ContentCaseHistoryStylesheet;
    // The width of the card less a margin of 6 in total.
    const double room = newImage(styles::pictureFull)->width() - 6;
    for (const Gender gender : {Gender::male, Gender::female}) {
        for (const std::string_view first : NameData::names(gender)) {
            for (const std::string_view last : NameData::lastnames()) {
                const std::string name = fmt::format("{} {}", first, last);
                // Each pairing of a first and a last name is measured as a text of its own,
                // without opening the history. Any name added to NameData is therefore covered,
                // and a failure prints the name that is too wide.
                EXPECT_LE(newText({.style = styles::ClientName, .label = name})->width(), room)
                    << name;
            }
        }
    }
}

TEST_F(OutcomeTest, AClientWhosePhotoIsLostOrDamagedKeepsItsCard) {
    complete(2);
    // The photos are damaged on the disk, once the writer has renamed their drafts into place.
    engine::require<engine::Files>().writer().finish();
    // One photo is missing and the other cannot be read as a picture. Each must leave its card in
    // place and report one fault, in the order of the clients.
    std::filesystem::remove(dataFolder.path() / "documents/characterPhoto1.png");
    std::ofstream(dataFolder.path() / "documents/characterPhoto2.png") << "not a picture";
    openHistory();
    EXPECT_EQ(findAll(kFullCard).size(), 2);
    EXPECT_THAT(takeFaults(),
                ElementsAre(StartsWith("PhotoCard: the photo characterPhoto1.png is not shown: "),
                            StartsWith("PhotoCard: the photo characterPhoto2.png is not shown: ")));

    tap(kFullCard);
    waitForScreen("ContentBeforeAndAfter");
    // Nine places are shown even when fewer gadgets are owned. The sunglasses are there, and the
    // visor, which this client lacks, is not.
    EXPECT_EQ(findAll("holder_bg_powergifts").size(), 9);
    EXPECT_THAT(frames(), Contains("item_sunglass"));
    EXPECT_THAT(frames(), Not(Contains("item_visor")));
    EXPECT_FALSE(sees("game_title"));
}

TEST_F(OutcomeTest, TheSuccessTextKeepsItsLinesBelowARowLeftForMoreGadgets) {
    complete(1);
    pushBeforeAndAfter(1);
    waitForScreen("ContentBeforeAndAfter");
    const std::string& thanks = cases().getCompletedCaseByIndex(1)->story.successText;
    // The test means something only for a text with a line break of its own, so it stops if the
    // story has none.
    ASSERT_NE(thanks.find('\n'), std::string::npos);
    const Bounds text = waitFor(thanks);

    const Bounds slot = findAll("holder_bg_powergifts").back();
    // More than the height of one place must stay free under the last row, enough for a further
    // row of gadgets.
    EXPECT_GT(text.yMin, slot.yMax + slot.height());
    EXPECT_GT(waitFor(kNext).yMin, slot.yMax + slot.height());
}

TEST_F(OutcomeTest, ASuccessTextWrapsBetweenTheButtonsAndIsSetSmallerOnlyWhenItMust) {
    complete(1);
    const auto showThanks = [this](std::string thanks) {
        // The previous popup has to go first, or its buttons and text could be found in place of
        // the new ones.
        clearScreens();
        // A copy, so the stored record keeps its own text and each call changes nothing but the
        // thanks.
        CaseConfig record = *cases().getCompletedCaseByIndex(1);
        record.story.successText = thanks;
        stack().pushContentAndStart(routes::beforeAndAfter, {std::make_shared<Case>(record)});
        waitForScreen("ContentBeforeAndAfter");
        return waitFor(thanks);
    };

    // Lines that fit the room keep their size, in a box as wide as the wrap width.
    const Bounds shortLines = showThanks("Short and sweet.\nThanks, coach!");
    // The wrap width is 308 - 80 = 228, and the box has it although the lines themselves are
    // shorter.
    EXPECT_NEAR(shortLines.width(), 308 - 80, 0.5);
    const Bounds share = waitFor(kShare);
    const Bounds next = waitFor(kNext);

    // A text that breaks no line of its own is wrapped, and set no smaller than that width needs.
    const Bounds unbroken = showThanks(
        "I came for the beach and stayed for the lunges, the planks, the burpees, the early "
        "mornings and the smoothies, and now I run the beach club");
    // Half of 308 is 154, the least width the text may shrink to. Its greater height shows that it
    // was wrapped into more lines than the short one.
    EXPECT_GE(unbroken.width(), 308 / 2.0);
    EXPECT_GT(unbroken.height(), shortLines.height());
    EXPECT_GT(unbroken.xMin, share.xMax);
    EXPECT_LT(unbroken.xMax, next.xMin);
}

TEST_F(OutcomeTest, AShareDuringTheOpeningWaitsForThisClientsPicture) {
    complete(1);
    openHistory();
    pushBeforeAndAfter(1);
    // Still within the opening animation, before the picture is taken.
    wait(150ms);
    // Declared before the connection, so it outlives the listener that writes to it by reference.
    std::vector<bool> pictureAtEachLogin;
    const Connection logins =
        sharedBus().listen(kQVFBRequestBegan / FB_LOGIN, [&](const FBRequest&) {
            pictureAtEachLogin.push_back(std::filesystem::exists(sharedPicture()));
        });
    tap(kShare);
    // Confirms the premise: the button was pressed while there was no picture yet.
    ASSERT_FALSE(std::filesystem::exists(sharedPicture()));
    wait(500ms);
    // One login request, made once the picture existed. A request sent at the tap would have
    // recorded false, and a repeated one would add a second entry.
    EXPECT_THAT(pictureAtEachLogin, ElementsAre(true));
}

TEST_F(OutcomeTest, ThePictureOfAPopupThatIsNotAnimatedIsTakenAtOnce) {
    complete(1);
    pushBeforeAndAfter(1, false);
    // Much shorter than the 150 ms after which the animated popup above still has no picture.
    wait(40ms);
    EXPECT_TRUE(std::filesystem::exists(sharedPicture()));
}

TEST_F(OutcomeTest, EveryScreenFitsEveryShapeOfScreen) {
    // Done once, before the sizes are gone through. Seven clients ensure that the sixth photo,
    // tapped below, exists.
    complete(7);
    onEveryScreenSize([&](const std::string& size) {
        waitFor("game_title");
        wait(1s);
        for (const bool isSuccessful : {true, false}) {
            // The word serves both the names of the screenshots and the name of the screen, as in
            // ContentCaseFailPopup.
            const std::string name = isSuccessful ? "Success" : "Fail";
            endACase(isSuccessful);
            // Long enough for the outcome screen to be well under way, but taken before the wait
            // for its popup.
            wait(1900ms);
            screenshot(fmt::format("outcome-{}-{}", name, size));
            waitForScreen("ContentCase" + name + "Popup", 450ms);
            screenshot(fmt::format("outcome-{}Popup-{}", name, size));
            wait(3s);
            screenshot(fmt::format("outcome-{}Level-{}", name, size));
        }
        openHistory();
        screenshot("outcome-History-" + size);
        tap("characterPhoto6.png");
        waitForScreen("ContentBeforeAndAfter");
        screenshot("outcome-BeforeAndAfter-" + size);
        // The button must end more than 50 above the lower edge, and the header must begin below
        // the upper one, whatever the shape of the screen.
        EXPECT_LT(waitFor(kNext).yMax, screenBottom() - 50);
        EXPECT_GT(waitFor("header_orange").yMin, screenTop());
    });
}

}  // namespace
}  // namespace game
