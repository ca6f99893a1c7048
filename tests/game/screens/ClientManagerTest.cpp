/*
 * Plays the client screen as a player would, from the first briefing to the success or failure of
 * the case. The fixture's helpers reach a screen, tap by name and read what is drawn, while the
 * tests change the client, the energy or the clock behind the screen's back. Much of it is about
 * when a case may end: at once, after a popup closes, or by taking popups away. Plain tests at the
 * start cover the texts that need no screen.
 */
#include "ClientScreenTest.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/model/StoryData.hpp"
#include "game/model/WorkoutMemory.hpp"
#include "game/screens/CaseOutcome/CaseOutcomePopup.hpp"
#include "game/screens/ContentBriefing/ContentBriefing.hpp"
#include "game/screens/ContentClientManager/ClientInfo.hpp"
#include "game/screens/ContentClientManager/ContentDietBriefing.hpp"
#include "game/screens/ContentClientManager/EnergyMeter.hpp"
#include "game/ui/BannerHolder.hpp"
#include "game/ui/GameSignals.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/text/BitmapString.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ClientManagerTest : public ClientScreenTest {
protected:
    static double coins() { return require<QVCredits>().getCredits(kCreditSoftCurrency); }
    static double experience() { return require<PlayerLevelManager>().getCurrentExperience(); }

    /// The energy bar is the lower of the two.
    double energyFill() { return findAll("bar_fill").back().width() / (22 * 3.82); }

    /// The outline of the coach mark with that caption, which is drawn just before it.
    Bounds markWith(std::string_view caption) {
        waitFor(caption);
        const std::vector<Description> seen = driver().tree();
        const auto text = std::ranges::find_if(
            seen, [&](const Description& each) { return each.value == caption; });
        EXPECT_EQ(std::prev(text)->kind, Description::Kind::shape);
        return std::prev(text)->bounds;
    }

    // Starts from the first name's bounds, so the list must not be empty.
    Bounds unionOf(std::initializer_list<const char*> names) {
        Bounds all = waitFor(*names.begin());
        for (const char* name : names) {
            all = all.united(waitFor(name));
        }
        return all;
    }
};

TEST(ClientTextsTest, TheDeadlineReadsInItsLargestWholeUnit) {
    // A unit is used from exactly one whole unit on: 24 hours read as 1 day, and one second less
    // as 23 hours. From 8 days on it is "many", and the last minute never reads as 0.
    const std::pair<Seconds, ClientInfo::TimeLeft> cases[]{
        {8 * 24h, {"many", "days to go!"}}, {8 * 24h - 1s, {"7", "days to go!"}},
        {24h, {"1", "day to go!"}},         {24h - 1s, {"23", " hours to go!"}},
        {1h, {"1", " hour to go!"}},        {120s, {"2", " minutes to go!"}},
        {0s, {"1", " minute to go!"}}};
    for (const auto& [left, expected] : cases) {
        EXPECT_EQ(ClientInfo::timeString(left), expected) << left.count();
    }
}

TEST(ClientTextsTest, TheEnergyCountdownTruncatesAndCapsAtItsPeriod) {
    EXPECT_EQ(EnergyMeter::countdown(599.9s, 600s), "09:59");
    EXPECT_EQ(EnergyMeter::countdown(5s, 600s), "00:05");
    // One second over the period already gives the capped text.
    EXPECT_EQ(EnergyMeter::countdown(601s, 600s), "10+");
}

TEST(ClientTextsTest, ADietsChangeHasOneDecimalAndASignUnlessItIsZero) {
    // The sign goes by the rounded value: -0.04 rounds to zero and must not read as "-0". A whole
    // number such as 3 gets no decimal.
    const std::pair<double, const char*> cases[]{
        {0.04, "0"}, {-0.04, "0"}, {-2.5, "-2.5"}, {3, "+3"}, {10.4167, "+10.4"}};
    for (const auto& [change, label] : cases) {
        EXPECT_EQ(ContentDietBriefing::changeLabel(change), label);
    }
}

// Edges that touch count as inside.
bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.xMin <= inner.xMin && outer.yMin <= inner.yMin && inner.xMax <= outer.xMax &&
           inner.yMax <= outer.yMax;
}

/// The text of each line of a bitmap string, without the blanks that end or begin it.
std::vector<std::string> linesOf(const BitmapString& string) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each quad adds the bytes since the end of the one before. Bytes without a quad of their own,
    // such as a break, therefore join the next quad and may open a new line. The quads have to
    // come line by line, because the text goes to the last line so far.
    for (const auto& quad : string.layout().quads()) {
        const auto end = static_cast<std::size_t>(quad.endByte);
        lines.resize(std::max(lines.size(), static_cast<std::size_t>(quad.line) + 1));
        lines.back() += string.text().substr(start, end - start);
        start = end;
    }
    for (std::string& line : lines) {
        // A line of nothing but blanks becomes empty, as npos erases it all.
        line.erase(0, line.find_first_not_of(" \n"));
    }
    return lines;
}

TEST_F(ClientManagerTest, EveryStoryKeepsToThreeLinesWithNoWordAloneInEachPopup) {
    // The end of a story may close on a short line, but never on a word alone.
    const auto expectLines = [](const Ref<TextObject>& text, bool even) {
        SCOPED_TRACE(text->text());
        const auto* string = dynamic_cast<const BitmapString*>(text.get());
        ASSERT_TRUE(string);
        const std::vector<std::string> lines = linesOf(*string);
        EXPECT_LE(lines.size(), 3);
        for (const std::string& line : lines) {
            // Works because linesOf() has removed the leading blanks. Otherwise a break before a
            // lone word would pass for a space between words.
            EXPECT_THAT(line, HasSubstr(" ")) << "a word alone";
        }
        const auto& widths = string->layout().lineWidths();
        if (even) {
            // No line may be narrower than half of the widest. Just the briefing is held to this.
            EXPECT_GE(std::ranges::min(widths), std::ranges::max(widths) / 2);
        }
    };
    for (const StoryType type : {StoryType::first, StoryType::second, StoryType::muscleGain,
                                 StoryType::fatLoss, StoryType::cardioGain}) {
        for (const Story& story : StoryData::stories(type)) {
            expectLines(ContentBriefing::newStoryText(story.text), true);
            expectLines(CaseOutcomePopup::newStoryText(story.successText), false);
            expectLines(CaseOutcomePopup::newStoryText(story.failText), false);
        }
    }
}

TEST_F(ClientManagerTest, TheBriefingAndTheCoachMarksComeOnceAndTheClientRestsAtHome) {
    pressPlay();
    EXPECT_TRUE(sees(client().story().text));
    tap("GOT IT!");
    waitForScreen(kClientScreen);
    screenshot("client-coach-marks");
    // The first mark takes this tap, so the second mark appears and not the exercises. The same
    // tap below closes the second mark.
    tap("bt_exercises_notpressed");
    EXPECT_TRUE(sees("Do EXERCISES and earn POINTS\nto reach the person's goals"));
    tap("bt_exercises_notpressed");
    EXPECT_EQ(topScreen(), kClientScreen);

    driver().back();
    expectOnly("ContentHome");
    // Leaving the screen stops the client, which stays in its slot.
    EXPECT_EQ(client().gameObject_state(), LifeState::dead);

    relaunch();
    pressPlay();
    EXPECT_EQ(topScreen(), kClientScreen);
    // After the relaunch the briefing no longer comes by itself, but the button still opens it.
    tap("bt_clientinfo_notpressed");
    waitForScreen("ContentBriefing");
    driver().back();
    expectOnly(kClientScreen);
}

TEST_F(ClientManagerTest, TheCoachMarksFrameThePanelAndTheButtons) {
    pressPlay();
    tap("GOT IT!");
    waitForScreen(kClientScreen);

    const Bounds panel =
        unionOf({"holder_bg_deadline", "holder_bg_clientinfo", "bt_clientinfo_notpressed"});
    const Bounds first = markWith("These are the\nperson's current\nSTATS, GOALS\nand DEADLINE");
    // Its box lies 25 above the panel's position, whose drawing reaches higher than it does
    // lower, so the box is even only across.
    EXPECT_TRUE(holds(first, panel));
    // Compares the margins on the left and right, so the mark is centered on the panel to within
    // 3.
    EXPECT_NEAR(panel.xMin - first.xMin, first.xMax - panel.xMax, 3);
    // Any spot will do to go on to the second mark.
    tapAt(160, 240);

    const char* const caption = "Do EXERCISES and earn POINTS\nto reach the person's goals";
    const Bounds buttons =
        unionOf({"bt_diets_notpressed", "bt_shop_notpressed", "DIETS", "GADGETS"});
    const Bounds second = markWith(caption);
    EXPECT_TRUE(holds(second, buttons));
    // Here the margins above and below are compared, since y grows downwards and the buttons stand
    // at the lower edge.
    EXPECT_NEAR(buttons.yMin - second.yMin, second.yMax - buttons.yMax, 3);
    EXPECT_NEAR(waitFor(caption).center().y, second.center().y - 90, 1);
}

TEST_F(ClientManagerTest, ThePanelFollowsTheStatsAndTheClock) {
    reachClient();
    EXPECT_FALSE(sees("icon_check"));
    client().addCardio(4.9);
    // The check mark shows that cardio has entered its goal. Taking 4 away again removes it.
    EXPECT_TRUE(sees("15"));
    EXPECT_EQ(findAll("icon_check").size(), 1U);
    client().addCardio(-4);
    EXPECT_FALSE(sees("icon_check"));

    EXPECT_TRUE(sees("30"));
    // This client has 30 minutes, so 7 later 23 are left. The 10 minutes at home count too, which
    // gives 13.
    driver().skip(7min);
    waitFor("23", 2s);

    // A client who rested at home shows the time that is left as soon as the screen appears.
    driver().back();
    expectOnly("ContentHome");
    driver().skip(10min);
    tap("PLAY");
    waitFor("holder_bg_deadline");
    EXPECT_TRUE(sees("13"));
    EXPECT_FALSE(sees("23"));
}

TEST_F(ClientManagerTest, EnergyRegeneratesAndItsBarFillsOnlyAtTheMaximum) {
    reachHome();
    setEnergy(4);
    reachClient();
    EXPECT_TRUE(sees("4 / 10"));
    EXPECT_NEAR(energyFill(), 0.4, 0.01);

    // Changes what the bar shows and not the energy itself: 4 and 2 of 10 fill 0.6, and 20 stops
    // at a full bar.
    sharedBus().notify(kUpdateEnergyBar, 2.0);
    wait(1s);
    EXPECT_NEAR(energyFill(), 0.6, 0.01);
    sharedBus().notify(kUpdateEnergyBar, 20.0);
    wait(1s);
    EXPECT_NEAR(energyFill(), 1, 0.01);

    driver().skip(10min);
    // One point comes back in 10 minutes, counted from the real 4.
    waitFor("5 / 10", 1s);
    setEnergy(10);
    waitFor("FULL", 1s);
}

TEST_F(ClientManagerTest, AMetGoalEndsTheCaseAtTheRevealAndPaysOnce) {
    reachHome();
    WorkoutMemory(client()).setFavorite(Workout::rope);
    // Made while the client exists, because client() has none to give once the case is over. It is
    // used at the end to see that the favorite was reset.
    const WorkoutMemory memory(client());
    meetGoal();
    tap("PLAY");
    // The case is already gone from its slot while the client screen is still on top.
    waitUntil([] { return !require<CaseManager>().getCase(3); }, "the end of the case");

    // Neither a control nor the back key answers during the pause before the fade.
    tap("bt_exercises_notpressed");
    driver().back();
    EXPECT_EQ(topScreen(), kClientScreen);
    expectOnly("ContentCaseSuccess");

    EXPECT_EQ(require<CaseManager>().getCompletedCasesCount(), 1);
    // Checked after the outcome has opened, so a second payment on the way there would show up.
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(experience(), 10);
    EXPECT_FALSE(memory.favorite());
    EXPECT_THAT(takeHits(), Contains(testing::AllOf(HasSubstr("Case Succeded"),
                                                    HasSubstr("Case: Tutorial1, first"))));
}

TEST_F(ClientManagerTest, AClientWhoseTimeRanOutAtHomeFailsAfterTheDietBriefing) {
    reachHome();
    // Completes the first client through the manager alone, which pays nothing. The coins at the
    // end are thus the second client's.
    require<CaseManager>().setCurrentCaseByIndex(3);
    require<CaseManager>().removeCurrentCase(true);
    require<CaseManager>().addNewCase(caseSlot(3));
    relaunch();
    reachClient();
    // A copy, as the relaunch replaces the client it comes from.
    const GoalConfig goal = client().goal();

    // The deadline passes while the game is closed. The diet briefing still comes first and stays
    // until it is dismissed.
    relaunch(goal.time + 1h);
    pressPlay();
    wait(3s);
    EXPECT_EQ(topScreen(), "ContentDietBriefing");
    screenshot("client-diet-briefing");
    tap("bt_next_notpressed");
    expectOnly("ContentCaseFail");
    EXPECT_EQ(coins(), goal.reward);
    // A failed case pays its full reward in coins but half of its experience.
    EXPECT_EQ(experience(), goal.experience / 2);
    EXPECT_EQ(energy(), 0);
}

TEST_F(ClientManagerTest, AGoalMetUnderTheFirstBriefingEndsTheCase) {
    pressPlay();
    meetGoal();
    // Posted by hand while the briefing is still open. expectOnly() then wants the outcome alone,
    // without the briefing below it.
    sharedBus().notify(kDeadlineReached, true);
    expectOnly("ContentCaseSuccess");
}

TEST_F(ClientManagerTest, TheEnergyShopHoldsTheEndOfTheCaseUntilItCloses) {
    reachClient();
    tap("bt_getmoreenergy_notpressed");
    // One minute past this client's 30. The end is due, but the shop opened from the client screen
    // holds it back.
    driver().skip(31min);
    wait(3s);
    EXPECT_EQ(topScreen(), "ContentEnergyShop");
    tap("bt_close_notpressed");
    expectOnly("ContentCaseFail");
}

TEST_F(ClientManagerTest, ACaseThatEndsUnderPopupsTakesThemAllAway) {
    const std::pair<const char*, Action> popups[]{
        {"ContentBriefing", [this] { tap("bt_clientinfo_notpressed"); }},
        {"ContentSoftCurrencyShop", [this] { tap("bt_getmorecoins_notpressed"); }},
        {"ContentFavoriteMinigame", [this] { tap("bt_exercises_notpressed"); }},
        {"ContentEnergyShop", [this] {
             // Without energy, starting a workout opens the shop. Reached this way, over the
             // launcher, it does not hold the end back as it does when opened from the client
             // screen.
             openLauncher();
             setEnergy(0);
             tap("bt_running_notpressed");
         }}};
    for (const auto& [popup, open] : popups) {
        SCOPED_TRACE(popup);
        relaunch();
        reachClient();
        open();
        waitForScreen(popup);
        driver().skip(31min);
        expectOnly("ContentCaseFail");
    }
}

TEST_F(ClientManagerTest, AFingerLiftedAfterTheEndOfTheCaseOpensNothing) {
    reachClient();
    // The place is read before the touch, so the finger comes up exactly where it went down.
    const Vec2 workout = waitFor("bt_exercises_notpressed").center();
    driver().touch(TouchPhase::began, 1, workout);
    wait(100ms);
    // The case ends while the finger is down. The button must have lost its touch by the time it
    // lifts, or the exercises would open over an ended case.
    sharedBus().notify(kDeadlineReached, true);
    driver().touch(TouchPhase::ended, 1, workout);
    wait(100ms);
    EXPECT_EQ(topScreen(), kClientScreen);
}

TEST_F(ClientManagerTest, EverythingLiesOnTheScreenAndAboveTheBanner) {
    onEveryScreenSize([this](const std::string& size) {
        reachClient();
        screenshot("client-" + size);
        for (const char* name : {"holder_bg_deadline", "holder_bg_clientinfo", "tatame_center",
                                 "DIETS", "WORKOUT", "GADGETS"}) {
            // The banner covers the lowest strip, so the bottom limit is the screen's edge less
            // the banner's height.
            const Bounds place = waitFor(name);
            EXPECT_GE(place.xMin, screenLeft()) << name;
            EXPECT_LE(place.xMax, screenRight()) << name;
            EXPECT_LE(place.yMax, screenBottom() - BannerHolder::kHeight) << name;
        }
        // On the tightest screen the energy text must still end above the shop button.
        EXPECT_LE(waitFor("FULL").yMax, waitFor("bt_shop_notpressed").yMin);
    });
}

}  // namespace
}  // namespace game
