/*
 * Measures the finished client figures and two small rigs as they lie in the shipped resources;
 * nothing is baked here, so they must be there beforehand. The parameterised tests run once for
 * the man and once for the woman. They choose a skin where it matters, pose the body through
 * place() and compare where its bones end up, or how long its animations last, with what the
 * workouts need.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "bake/core/Files.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonReader.hpp"
#include "engine/storage/Files.hpp"

namespace bake {
namespace {

std::shared_ptr<const engine::SkeletonData> shipped(const std::string& name) {
    return engine::readSkeleton(readFile(engine::shippedResources() / "assets" / name), name, 0.25);
}

struct Client {
    std::string file;
    std::string gender;
    double barbellHeight;
};

/// What the workouts rely on, in the baked figures.
class ClientRigTest : public testing::TestWithParam<Client> {
protected:
    // Poses the shared body itself, so the skin and attachments set earlier stay in force, and the
    // body keeps this pose afterwards. The world transform must be updated before the bone's
    // origin is read, or the place would be that of an earlier pose.
    engine::Vec2 place(const char* bone, const char* animation, double time) {
        body.data().animation(animation).apply(body, time);
        body.updateWorldTransform();
        return body.findBone(bone)->toWorld(0, 0);
    }

    double duration(const std::string& animation) const {
        return body.data().animation(animation).duration;
    }

    // GoogleTest makes a new fixture for each test, so poses and skins pass between the loops of
    // one test but not between tests.
    engine::Skeleton body{shipped("Characters/" + GetParam().file)};
};

TEST_P(ClientRigTest, EveryBodyHoldsTheBarsAndWearsTheGadgets) {
    const std::string own = GetParam().gender + "/";
    // The headband slot stands here twice, as two different things are worn in it.
    const std::pair<std::string, std::string> gadgets[] = {{"glasses", own + "running_glasses"},
                                                           {"shoes1", own + "running_shoes"},
                                                           {"shoes2", own + "jumping_shoes"},
                                                           {"headband", own + "m_visor_1"},
                                                           {"headband", own + "m_headband_1"},
                                                           {"waist", "waist"},
                                                           {"wrist1", "wrist1"},
                                                           {"knee2", "knee2"}};
    for (const char* skin :
         {"F1M1", "F1M2", "F2M1", "F2M2", "F3M1", "F3M2", "F4M1", "F4M2", "M3"}) {
        SCOPED_TRACE(skin);
        body.setSkin(skin);
        EXPECT_NEAR(place("palm1", "barbell_arms", 0).y, GetParam().barbellHeight, 5);
        // The hand must stay within 3 of the weight's height all the way up, not just at the ends.
        for (double time = 0; time < duration("weight_lifting_up"); time += 0.05) {
            EXPECT_NEAR(place("palm2", "weight_lifting_up", time).y,
                        place("weight", "weight_lifting_up", time).y, 3)
                << time;
        }
        for (const auto& [slot, key] : gadgets) {
            body.setAttachment(slot, key);
            // The slot is looked at only after running is applied, so an animation that empties it
            // fails here too.
            body.data().animation("running").apply(body, 0);
            EXPECT_TRUE(body.slots()[body.data().slotIndex(slot)].attachment) << key;
        }
    }
}

TEST_P(ClientRigTest, MovementsKeepTheTimesOfTheWorkouts) {
    const auto weightAt = [&](double time) { return place("weight", "weight_lifting_up", time).y; };
    EXPECT_LT(place("weight", "weight_lifting_idle", 1).y, 80);
    EXPECT_LT(weightAt(0), 80);
    EXPECT_GT(weightAt(0.8), 214);
    // Two spans of 0.2 seconds, one early and one later, must raise the weight by the same amount,
    // as at a steady speed.
    EXPECT_NEAR(weightAt(0.2) - weightAt(0), weightAt(0.6) - weightAt(0.4), 0.1);

    int airborne = 0;
    for (int millisecond = 0; millisecond < 1000; ++millisecond) {
        // Adds 1 for each millisecond at which the figure is above 0, so about 466 of the 1000
        // samples must be in the air.
        airborne += place("figure", "jumping", millisecond / 1000.0).y > 0;
    }
    EXPECT_NEAR(airborne, 466, 5);

    for (const std::string step : {"aerobic_up", "aerobic_down", "aerobic_left", "aerobic_right"}) {
        EXPECT_LT(duration(step + "_entrance") + duration(step + "_exit"), 0.5);
    }
    for (const char* loss :
         {"running_lose", "jumping_lose", "weight_lifting_lose", "hulahoop_fail"}) {
        EXPECT_LE(duration(loss), 0.7);
    }
}

TEST_P(ClientRigTest, StandingFeetDoNotSlide) {
    body.setSkin("F4M2");
    for (const char* name : {"idle1", "idle2", "idle3", "fail", "aerobic_idle", "hulahoop",
                             "dumbbells_idle", "jumping_idle", "weight_lifting_up"}) {
        // Each sample is compared with the first place and not with the one before, so a slow
        // drift adds up and is caught.
        const engine::Vec2 start = place("foot1", name, 0);
        for (double time = 0; time < duration(name); time += 0.05) {
            EXPECT_LT((place("foot1", name, time) - start).length(), 0.5) << name << " " << time;
        }
    }
}

TEST_P(ClientRigTest, HeavyBodiesTakeShorterStepsButRideTheSamePedals) {
    // The distance between the foremost and the rearmost place of the foot. The skin is set first
    // because the stride depends on it.
    const auto strideOf = [&](const char* skin) {
        body.setSkin(skin);
        double least = 1e9;
        double most = -1e9;
        for (double time = 0; time < duration("running"); time += 0.025) {
            least = std::min(least, place("foot1", "running", time).x);
            most = std::max(most, place("foot1", "running", time).x);
        }
        return most - least;
    };
    // If F1M1 strides 100, F4M1 must stay below 85 and M3 between 99.5 and 100.5.
    EXPECT_LT(strideOf("F4M1"), strideOf("F1M1") * 0.85);
    EXPECT_NEAR(strideOf("M3"), strideOf("F1M1"), 0.5);

    for (double time = 0; time < duration("bike"); time += 0.1) {
        body.setSkin("F1M1");
        // This is a copy of the place, so it outlasts the change of skin below.
        const engine::Vec2 thin = place("foot2", "bike", time);
        body.setSkin("F4M1");
        EXPECT_LT((place("foot2", "bike", time) - thin).length(), 0.5) << time;
    }
}

/// Brows, nose, facial hair, the shape of the eyes and the width of head and mouth.
TEST_P(ClientRigTest, NoTwoLooksShareAFace) {
    std::set<std::string> faces;
    for (int look = 1; look <= 20; ++look) {
        // Without this, traces of the look before could make two equal looks seem different.
        body.setToSetupPose();
        body.data().animation("type" + std::to_string(look)).apply(body, 0);
        std::string face;
        for (const char* slot : {"brow1", "nose", "beard", "whiskers", "lips"}) {
            const auto* worn = body.slots()[body.data().slotIndex(slot)].attachment;
            // An empty slot leaves a dash, so that each part keeps its position in the text.
            face += (worn ? worn->name : "-") + " ";
        }
        for (const char* bone : {"eye1", "head", "mouthLine"}) {
            // The local pose is read, so no world transform is needed. Its numbers are written
            // with six decimals, and looks that differ by less count as the same.
            const engine::BonePose& pose = body.findBone(bone)->pose;
            face += std::to_string(pose.x) + " " + std::to_string(pose.scaleX) + " " +
                    std::to_string(pose.scaleY) + " " + std::to_string(pose.rotation) + " ";
        }
        EXPECT_TRUE(faces.insert(face).second) << "type" << look << ": " << face;
    }
}

TEST_P(ClientRigTest, BodyAndForearmHaveAllTheirAnimations) {
    // The counts are exact: whoever adds or drops an animation must change them here.
    EXPECT_EQ(body.data().animations.size(), 54U);
    EXPECT_EQ(
        shipped("Characters/" + GetParam().gender + "_dumbbell_forearm.json")->animations.size(),
        22U);
}

// The gender is the test's suffix, the prefix of the attachments and part of the forearm's file
// name, so it must suit all three.
INSTANTIATE_TEST_SUITE_P(Genders, ClientRigTest,
                         testing::Values(Client{"man.json", "male", 328},
                                         Client{"woman.json", "female", 308}),
                         [](const auto& test) { return test.param.gender; });

TEST(SmallRigs, TheBannerThrowsConfettiAndTheButtonShowsItsGroup) {
    EXPECT_EQ(shipped("Message/message.json")->animation("success").events.at(0).name, "particle");

    // No skin or animation is applied, so the first slot shows what it starts with.
    const engine::Skeleton button(shipped("General/bt_simple.json"));
    EXPECT_EQ(button.slots()[0].attachment->name, "_group/button");
    EXPECT_EQ(button.data().animations.size(), 4U);
}

}  // namespace
}  // namespace bake
