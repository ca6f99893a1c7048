/*
 * Checks what the workouts have in common around the game itself: the how-to on a first play,
 * pausing, leaving, music, clean-up and the bonus from equipment. The tests move through real
 * screens and compare the stack of screens, the visible frames and the stored data. Players for
 * the single games are used only to keep a run going or to lose it. Where a state has to survive a
 * restart, the test relaunches in the middle.
 */
#include <nlohmann/json.hpp>

#include "engine/input/Touches.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/ContentTutorial/ContentTutorialData.hpp"
#include "game/model/FirstPlays.hpp"
#include "game/model/MinigameData.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "support/Looking.hpp"
#include "support/WorkoutTest.hpp"
#include "support/players/PacePlayers.hpp"

namespace game {
namespace {

using namespace support;
using namespace testing;

class MinigameFrame : public WorkoutTest {};

TEST_F(MinigameFrame, OpensTheHowToByItselfOnlyOnce) {
    openWorkout(routes::minigameRun);
    EXPECT_THAT(screens(), ElementsAre(_, "ContentMinigameRun", "ContentTutorial"));
    EXPECT_FALSE(require<QVSettings>().readBool("firstPlay", true));

    // The flag must have been stored to hold after a relaunch. It is kept for each game, so the
    // rope still opens its own how-to.
    relaunch();
    openWorkout(routes::minigameRun);
    EXPECT_EQ(topScreen(), "ContentMinigameRun");
    openWorkout(routes::minigameRope);
    EXPECT_EQ(topScreen(), "ContentTutorial");
}

TEST_F(MinigameFrame, KeepsADamagedFirstPlayFileAsideAndLeavesOneWithoutTheFlagAlone) {
    // `damaged` tells whether the text must be set aside and reported. A missing flag is no
    // damage, and MinigameRun counts as already played in every case.
    struct Case {
        const char* text;
        bool damaged;
        bool ropeStillFirst;  ///< Another game's flag, which can be read, goes on.
    };
    const Case cases[] = {
        {R"({})", false, false},
        {R"({"firstPlays": {}})", false, false},
        {R"({"firstPlays": {"MinigameRun": false, "MinigameRope": true}})", false, true},
        {R"([1])", true, false},
        {R"({"firstPlays": 3})", true, false},
        {R"({"firstPlays": {"MinigameRun": "yes", "MinigameRope": true}})", true, true},
    };
    for (const Case& each : cases) {
        const Json stored = Json::parse(each.text);
        QVTableToFile::write(stored, kFirstPlaysFile);
        EXPECT_FALSE(takeFirstPlay("MinigameRun")) << each.text;
        const auto aside =
            require<Files>().read("MinigameSavedData.json.damaged", Directory::documents);
        EXPECT_EQ(aside.has_value(), each.damaged) << each.text;
        if (each.damaged) {
            // Without a file set aside this parses "null", so the comparison fails with a message
            // instead of an exception ending the test.
            EXPECT_EQ(Json::parse(aside.value_or("null")), stored) << each.text;
            EXPECT_THAT(takeFaults(),
                        ElementsAre("FirstPlays: Table 'MinigameSavedData.json' is damaged."))
                << each.text;
            // Asking again must give the same answer without a new fault, which the empty list of
            // faults further down confirms.
            EXPECT_FALSE(takeFirstPlay("MinigameRun")) << each.text;
        } else {
            // Compared before the flag of the rope is taken, since taking a flag that is still set
            // may change the file.
            EXPECT_EQ(QVTableToFile::read(kFirstPlaysFile), stored) << each.text;
        }
        EXPECT_EQ(takeFirstPlay("MinigameRope"), each.ropeStillFirst) << each.text;
        EXPECT_THAT(takeFaults(), IsEmpty()) << each.text;
        // Otherwise the next case would find this file and seem damaged. The relaunch keeps
        // anything held in memory from reaching it.
        require<Files>().remove("MinigameSavedData.json.damaged", Directory::documents);
        relaunch();
    }
}

TEST_F(MinigameFrame, StandsStillUnderTheHowTo) {
    startWorkout(routes::minigameRun);
    Runner runner(driver(), Skill::good);
    runner.playFor(5s);
    tap("bt_tutorial_notpressed");
    const Bounds marker = waitFor("slider");
    wait(10s);
    EXPECT_EQ(waitFor("slider"), marker);

    // Two presses in a row close the how-to, and the second must not go through to the workout,
    // where a single press would leave it.
    driver().back();
    driver().back();
    waitForScreen("ContentMinigameRun", 100ms);
    // Nobody is tapping, so a marker that has slipped to the left shows that the game is running
    // again.
    EXPECT_LT(waitFor("slider").xMin, marker.xMin);
    runner.playFor(3s);
    EXPECT_EQ(topScreen(), "ContentMinigameRun");
}

TEST_F(MinigameFrame, LeavesByTheBackKeyWithoutAResult) {
    startWorkout(routes::minigameRun);
    // A copy, so a result applied on the way out would show as a difference.
    const Stats before = client().stats();
    Runner(driver(), Skill::good).playFor(4s);
    driver().back();
    driver().back();
    wait(3s);

    // The second press must not open the client screen a second time, nor may a workout or result
    // screen stay behind.
    EXPECT_THAT(screens(), AllOf(Contains("ContentClientManager").Times(1),
                                 Not(Contains(StartsWith("ContentMinigame")))));
    EXPECT_EQ(client().stats(), before);
    EXPECT_FALSE(require<Touches>().multitouch());
}

TEST_F(MinigameFrame, HandsTheMusicBackToTheMenus) {
    // Gives the music started since the last call, in order. The exact lists below rely on the
    // journal not returning earlier entries again.
    const auto musicPlayed = [this] {
        std::vector<std::string> files;
        for (const auto& entry : driver().journal()) {
            if (entry.call != "play") continue;
            const std::string file = entry.args.value("file", "");
            if (file.find("mus_") != file.npos) files.push_back(file);
        }
        return files;
    };
    reachHome();
    // Stops the menu music and throws away what was played so far, so that only what the workout
    // and the way back start is counted.
    require<QVAudio>().stopSound(sounds::BGMMenu);
    musicPlayed();

    startWorkout(routes::minigameRun);
    Runner(driver(), Skill::bad).play();
    resultPoints();
    EXPECT_THAT(musicPlayed(), ElementsAre(HasSubstr("minigame_loop")));
    tap("bt_next_notpressed");
    wait(2s);
    EXPECT_THAT(musicPlayed(), ElementsAre(HasSubstr("menu_loop")));
}

TEST_F(MinigameFrame, LeavesNothingBehind) {
    const auto playAndLeave = [this] {
        startWorkout(routes::minigamePedal);
        Cyclist(driver(), Skill::bad).play();
        resultPoints();
        tap("bt_next_notpressed");
        wait(2s);
        startWorkout(routes::minigameRope);
        const auto stats = driver().stats();
        return std::array{stats.alive.nodes, stats.alive.listeners};
    };
    // The first round is the measure, since it may create things that are meant to stay. Both
    // rounds end on the same rope screen, so a higher count in the second means that something was
    // left over.
    const auto first = playAndLeave();
    EXPECT_THAT(playAndLeave(), Pointwise(Le(), first));
}

TEST_F(MinigameFrame, CountsTheGadgetsOfItsOwnTypeOnly) {
    for (const char* name : {"Running Sneakers", "Visor", "Pro Equipments"}) {
        client().addEquipment(*EquipmentData::getEquipmentByName(name));
    }
    // All three things are owned throughout, so the differing totals come from the workout alone:
    // +160% for running, nothing for the weight and +60% for the rope.
    startWorkout(routes::minigameRun);
    EXPECT_TRUE(sees("+160%"));
    startWorkout(routes::minigameWeight);
    EXPECT_TRUE(sees("+0%"));
    startWorkout(routes::minigameRope);
    EXPECT_TRUE(sees("+60%"));
    EXPECT_THAT(frames(), IsSupersetOf({"icon_headband", "icon_rope", "icon_shoe", "tile_rope2"}));
}

TEST_F(MinigameFrame, HasAHowToForEveryWorkout) {
    startWorkout(routes::minigameRope);
    for (const MinigameInfo& minigame : kMinigames) {
        const std::string key(minigame.howToKey);
        open(routes::tutorial.with({.minigameName = key}));
        EXPECT_THAT(frames(),
                    AllOf(Contains(StartsWith("tutorial_")), Contains(StartsWith("hand_"))))
            << key;
        screenshot("howto-" + key);
        closeHowTo();
    }
    // The how-tos were opened on top of the rope workout, one after another, and each must have
    // closed without leaving a screen behind.
    EXPECT_THAT(screens(), ElementsAre(_, "ContentMinigameRope"));
}

TEST_F(MinigameFrame, KeepsTheHowTosTappingHandsInsideTheBox) {
    // Rows of the box's lower frame: its light inner line, its face and its shade.
    constexpr std::array kFrameRows{395.0, 399.0, 403.0};
    const auto circles = [](const ContentTutorialData::Hand& hand) {
        return std::holds_alternative<ContentTutorialData::CircleHand>(hand);
    };
    startWorkout(routes::minigameRope);
    for (const MinigameInfo& minigame : kMinigames) {
        // The cycling hand runs round the pedals, and at the foot of its turn it dips lower.
        if (std::ranges::any_of(ContentTutorialData::howTo(minigame.howToKey).hands, circles)) {
            continue;
        }
        open(routes::tutorial.with({.minigameName = std::string(minigame.howToKey)}));
        // Looks four times, 150 ms apart, to catch the hand at different points of its tap.
        for (int beat = 0; beat < 4; ++beat) {
            wait(150ms);
            const Screenshot shot;
            for (const double y : kFrameRows) {
                // The colour in the middle of the row is the measure for 61 points from x = 40 to
                // 280. A hand over any of them differs from it, and a hand over the middle makes
                // the others differ.
                const Color frame = shot.at(160, y);
                for (double x = 40; x <= 280; x += 4) {
                    EXPECT_THAT(shot.at(x, y), looksLike(frame))
                        << minigame.howToKey << " at " << x << ", " << y;
                }
            }
        }
        closeHowTo();
    }
}

TEST_F(MinigameFrame, ShowsTheCyclingHandGoingAnticlockwiseFromTheTop) {
    openWorkout(routes::minigamePedal);
    wait(800ms);
    const Vec2 top = waitFor("hand_spin").center();
    // A quarter of the circle: from the top, 50 to the left and 50 down is its leftmost point,
    // with y growing downwards. Going clockwise, x would grow instead.
    wait(200ms);
    const Vec2 left = waitFor("hand_spin").center();
    EXPECT_NEAR(left.x - top.x, -50, 8);
    EXPECT_NEAR(left.y - top.y, 50, 8);
}

}  // namespace
}  // namespace game
