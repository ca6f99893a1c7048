/*
 * Tests the figure of a client from its stats to its picture on the stage. Stats choose a body
 * skin, the look and the gadgets go over it, and named animations on the state track lead on to
 * one another while the forearms follow as skeletons of their own. The helpers read the skeleton's
 * track and slots directly, so a test has to step the engine before it looks. The last test
 * follows a finished case to its saved portrait.
 */
#include "desktop/standins/StandIns.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"
#include "game/config/GameObjectNotifications.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/CaseServices.hpp"
#include "game/startup/Configuration.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/CharacterRig.hpp"
#include "support/EngineTest.hpp"
#include "support/Looking.hpp"

namespace game {
namespace {

using namespace testing;

class CharacterTest : public support::EngineTest {
protected:
    void onLaunch() override {
        desktop::installStandIns();
        configure(shippedBuild());
    }

    /// Her look has spectacles.
    static CaseConfig record(Gender gender = Gender::female) {
        return {.goal = {.current = {1, 10, 120}},
                .story = {.gender = gender},
                .skinAnimation = "type13",
                .equipments = EquipmentData::equipments()};
    }

    // Reads the state track only. An empty string means that nothing is playing there, which is
    // how the end of a final animation shows up.
    static std::string playing(const Character& figure) {
        const TrackEntry* entry = figure.skeleton()->getCurrentAnimationData(CharacterRig::kState);
        return entry ? entry->animation->name : "";
    }

    /// The animations that follow one another within that time.
    std::vector<std::string> watch(const Character& figure, Millis time) {
        std::vector<std::string> seen{playing(figure)};
        for (Millis passed{}; passed < time; passed += kStep) {
            step();
            if (playing(figure) != seen.back()) seen.push_back(playing(figure));
        }
        return seen;
    }

    static const Slot& slot(const QVSkeleton& part, std::string_view name) {
        return part.skeleton().slots()[part.skeleton().data().slotIndex(name)];
    }

    // Takes a copy of every slot's attachment and colour, in slot order, so that the clothes
    // before a change can be compared with those after it.
    static std::vector<std::pair<std::string, Color>> outfit(const QVSkeleton& part) {
        std::vector<std::pair<std::string, Color>> worn;
        for (const Slot& each : part.skeleton().slots()) {
            worn.emplace_back(each.attachmentKey, each.color);
        }
        return worn;
    }
};

TEST_F(CharacterTest, TheBodyFollowsTheStats) {
    // The rows sit on both sides of the limits: fat 39 gives F1 and 39.5 gives F2, while muscle 44
    // gives M1 and 45 gives M2. With fat 30 and muscle 120 the skin is M3 alone, without a fat
    // part.
    const std::tuple<double, double, const char*> builds[]{{39, 44, "F1M1"},
                                                           {39.5, 44, "F2M1"},
                                                           {100, 100, "F4M2"},
                                                           {30, 120, "M3"},
                                                           {80, 45, "F3M2"}};
    for (const auto& [fat, muscle, skin] : builds) {
        EXPECT_EQ(CharacterRig::skinFor({.muscle = muscle, .fat = fat}), skin);
    }
}

TEST_F(CharacterTest, TheLookOutlastsAChangeOfBody) {
    CaseConfig config = record();
    config.initialStatus = config.goal;
    const auto client = std::make_shared<Case>(config);
    const auto figure = make<Character>(client);
    // A figure with an unknown look serves as the baseline. Without the comparison against it, the
    // later equalities would also hold if no look had ever been applied.
    config.skinAnimation = "no such look";
    const auto plain = make<Character>(config);
    step(2);
    const auto body = outfit(*figure->skeleton());
    const auto forearm = outfit(*figure->leftForearm());
    EXPECT_NE(body, outfit(*plain->skeleton()));

    // Fat falls from 120 to 20 while muscle stays at 10, which takes the body from F4M1 to F1M1.
    client->addFat(-100);
    figure->update();
    step(2);
    EXPECT_EQ(figure->skeleton()->skeleton().skin().name, "F1M1");
    EXPECT_EQ(figure->leftForearm()->skeleton().skin().name, "F1M1");
    EXPECT_EQ(outfit(*figure->skeleton()), body);
    EXPECT_EQ(outfit(*figure->leftForearm()), forearm);
    // The config still holds the status the client came with, so a figure made as arrived has the
    // heavy body again.
    EXPECT_EQ(make<Character>(Character::asArrived(client->config()))->skin(), "F4M1");
}

TEST_F(CharacterTest, GadgetsOfOneTypeGoOnOverTheLookAndComeOffWithTheSetupPose) {
    const auto figure = make<Character>(record());
    figure->setPosition(160, 400);
    const QVSkeleton& body = *figure->skeleton();
    // Remembered before any gadget goes on, because the running glasses take the place of the
    // spectacles.
    const std::string spectacles = slot(body, "glasses").attachmentKey;
    figure->addEquipmentsByMinigameType(MinigameType::cardio);
    step(3);
    EXPECT_THAT(support::visibleFrames(), Contains(StartsWith("running_glasses")));
    EXPECT_FALSE(body.imageOf("waist"));

    figure->addEquipmentsByMinigameType(MinigameType::muscle);
    step();
    EXPECT_TRUE(body.imageOf("waist") && figure->rightForearm()->imageOf("wrist"));

    figure->setToSetupPose();
    step();
    EXPECT_FALSE(body.imageOf("waist") || figure->rightForearm()->imageOf("wrist"));
    // The key must also not be empty, or a look without spectacles would pass by matching nothing
    // with nothing.
    EXPECT_THAT(slot(body, "glasses").attachmentKey, AllOf(spectacles, Not("")));
}

TEST_F(CharacterTest, AnimationsLeadOnToTheirFollowers) {
    const auto figure = make<Character>(record());
    figure->aerobicLeft();
    EXPECT_THAT(watch(*figure, 1s),
                ElementsAre("aerobic_left_entrance", "aerobic_left_exit", "aerobic_idle"));

    const auto idler = make<Character>(record());
    figure->stop();
    idler->startIdleAnimation();
    // The idle in the middle may be either of two, so the test accepts both and insists only on
    // the return to idle1.
    EXPECT_THAT(watch(*idler, 15900ms), ElementsAre("idle1", AnyOf("idle2", "idle3"), "idle1"));
}

TEST_F(CharacterTest, TheFinalAnimationIsAnnouncedUnlessTheFigureWentFirst) {
    int announced = 0;
    const auto counting =
        sharedBus().listen(kCharacterFinishedFinalAnimation, [&] { ++announced; });
    const auto figure = make<Character>(record());
    const auto removed = make<Character>(record());
    figure->runFinalAnimation(false);
    removed->runFinalAnimation(true);
    // This figure leaves before its animation has ended, so the single announcement counted below
    // comes from the other one.
    removed->removeSelf();

    sharedBus().notify(kPauseGameObjects);
    // While paused, a whole second passes without the final animation starting; after the resume
    // it runs from idle1 through fail to an empty track.
    EXPECT_THAT(watch(*figure, 1s), ElementsAre("idle1"));
    sharedBus().notify(kResumeGameObjects);
    EXPECT_THAT(watch(*figure, 5s), ElementsAre("idle1", "fail", ""));
    EXPECT_EQ(announced, 1);
}

TEST_F(CharacterTest, EachForearmKnowsWhenItIsUp) {
    const auto figure = make<Character>(record());
    figure->raiseLeftArm();
    step();
    // The right arm starts one step after the left and takes over, so two seconds later only the
    // right one counts as raised.
    figure->raiseRightArm();
    step(2);
    EXPECT_FALSE(figure->finishedRaisingRightArm());
    wait(2s);
    EXPECT_TRUE(figure->finishedRaisingRightArm());
    EXPECT_FALSE(figure->finishedRaisingLeftArm());

    figure->raiseRightArm();
    // A new raise clears the finished state at once, before any step has run.
    EXPECT_FALSE(figure->finishedRaisingRightArm());
    figure->stop();
    EXPECT_EQ(figure->rightForearm()->gameObject_state(), LifeState::dead);
}

TEST_F(CharacterTest, EveryAnimationPlaysWithoutAWarningAndDrawsInOneCall) {
    for (const Gender gender : {Gender::male, Gender::female}) {
        const auto figure = make<Character>(record(gender));
        figure->setPosition(160, 400);
        for (const std::string& animation : CharacterRig::movements()) {
            // Movements may change attachments, so each one starts from the setup pose and not
            // from what the last one left behind.
            figure->setToSetupPose();
            figure->skeleton()->setAnimationByName(animation);
            step(2);
            require<Renderer>().drawOffscreen();

            // The bar and the dumbbells have sheets of their own, and the fingers lie over them.
            EXPECT_EQ(require<Renderer>().stats().drawCalls, 1) << animation;
        }
        figure->removeSelf();
    }
    // The console is checked once at the end and covers the movements of both figures.
    EXPECT_THAT(console, Not(Contains(AnyOf(HasSubstr("WARNING: Non"), HasSubstr("Error")))));
}

TEST_F(CharacterTest, ASuccessLeavesAPortraitAndNothingOnTheStage) {
    auto& manager = require<CaseManager>();
    manager.addNewCase(caseSlot(1));
    manager.setCurrentCaseByIndex(1);
    // A rectangle as large as the screen lies beneath, which makes the portrait frame child 1 and
    // shows that the capture is not disturbed by what is behind it.
    const auto screen = make<Rect>(0, 0, 320, 480);
    manager.removeCurrentCase(true);
    // The frame is on the display, at the centre and on top, until the next frame captures it.
    ASSERT_EQ(require<Stage>().numChildren(), 2);
    const Bounds frame = require<Stage>().child(1)->contentBounds();
    EXPECT_EQ(frame.center(), (Vec2{160, 240}));
    EXPECT_EQ(frame.size(), (Size{106, 116}));
    step(2);
    EXPECT_EQ(require<Stage>().numChildren(), 1);
    // With the rectangle gone, the pixel at (10, 10) shows the bare stage and can serve as the
    // reference below.
    screen->removeSelf();

    const auto photo = make<Image>(characterPhotoName(1), Size{106, 116}, Directory::documents);
    photo->setPosition(160, 240);
    const support::Screenshot shot;
    // Centred at (160, 240), a photo of 106 by 116 covers x from 107 to 213 and y from 182 to 298.
    // The point (112, 186) is just inside its corner and has to match the bare stage, so the
    // corner is transparent, while (160, 265) has to show the figure.
    EXPECT_EQ(shot.at(112, 186), shot.at(10, 10));
    EXPECT_NE(shot.at(160, 265), shot.at(10, 10));
    support::saveScreenshot("portrait");
}

}  // namespace
}  // namespace game
