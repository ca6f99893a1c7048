/*
 * Reads a small arm from JSON and checks its bones, limb, skins and animation against positions
 * worked out by hand. The fixture loads it at a quarter of its size, so lengths in the text are
 * four times those expected. Poses are set on bones directly or by an animation, and world
 * positions follow only when updateWorldTransform() runs, which expectHandAt() does first.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonReader.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Scaled, the root stands at x 10, the upper part is 40 long and the lower 30. The hand thus rests
// at (10, -70), and the target at (60, 0). The reach starts with a mix of 0, so it has no effect
// until a test raises it.
constexpr std::string_view kArm = R"({
    "skeleton": {"width": 400, "height": 200},
    "bones": [{"name": "root", "x": 40},
              {"name": "target", "parent": "root", "x": 200},
              {"name": "upper", "parent": "root"},
              {"name": "lower", "parent": "upper", "y": -160},
              {"name": "hand", "parent": "lower", "y": -120, "inheritRotation": false}],
    "slots": [{"name": "sleeve", "bone": "upper", "attachment": "cloth"},
              {"name": "glove", "bone": "hand", "color": "ff000080"}],
    "reaches": [{"name": "arm", "end": "hand", "target": "target", "mix": 0}],
    "drawOrders": {"tucked": ["glove", "sleeve"]},
    "skins": {
        "default": {"slots": {"sleeve": {"cloth": {"x": 8}}, "glove": {"wool": {}}}},
        "broad": {"bones": {"upper": {"x": 20}},
                  "slots": {"sleeve": {"cloth": {"name": "arms/broad"}}}}},
    "animations": {"wave": {
        "bones": {"root": {"x": [[0, 0], [1, 40, "hold"], [2, 0, 0, 80], [3, 80]], "flipX": 1}},
        "slots": {"glove": {"attachment": [[1, "wool"], [2, null]],
                            "color": [[0, "000000ff"], [2, "ffffffff"]]}},
        "drawOrder": [[1, "tucked"], [2, null]]}}
})";

class SkeletonTest : public testing::Test {
protected:
    // The name must be one of kArm's bones, as the result is dereferenced at once.
    Bone& bone(std::string_view name) { return *skeleton.findBone(name); }

    // Also refreshes the other bones, so tests read their world values after calling it.
    void expectHandAt(double x, double y) {
        skeleton.updateWorldTransform();
        EXPECT_NEAR(bone("hand").worldX, x, 0.01);
        EXPECT_NEAR(bone("hand").worldY, y, 0.01);
    }

    Skeleton skeleton{readSkeleton(kArm, "arm.json", 0.25)};
    Slot& sleeve = skeleton.slots()[0];
    Slot& glove = skeleton.slots()[1];
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAtTheLoadScale) {
    EXPECT_EQ(skeleton.data().width, 100);
    EXPECT_EQ(sleeve.attachment->x, 2);
    expectHandAt(10, -70);

    // The scale passes down the limb: 2 * (40 + 30) = 140 to the right of the root at 10 gives
    // 150. The hand keeps a rotation of 0, as it does not inherit one.
    bone("upper").pose = {.rotation = 90, .scaleY = 2};
    expectHandAt(150, 0);
    EXPECT_EQ(bone("lower").worldRotation, 90);
    EXPECT_EQ(bone("hand").worldRotation, 0);

    // A flip mirrors a bone about its own axis, wherever its parent has turned that.
    bone("lower").pose.flipX = true;
    expectHandAt(150, 0);
    // Mirroring the root turns +140 into -140: 10 - 140 = -130.
    bone("root").pose.flipX = true;
    expectHandAt(-130, 0);
}

TEST_F(SkeletonTest, ALimbReachesItsTargetOrPointsAtIt) {
    skeleton.reaches()[0].mix = 1;
    // Brings the target from (60, 0) to (10, 50). With parts of 40 and 30 it is within reach at a
    // distance of 50, and the elbow may lie on either side; the bend chooses which.
    bone("root").pose.rotation = 90;
    expectHandAt(10, 50);
    EXPECT_GT(bone("lower").worldX, 10);

    skeleton.reaches()[0].bend = -1;
    expectHandAt(10, 50);
    EXPECT_LT(bone("lower").worldX, 10);

    // The limb is now shortened along a straight line instead of bent, so the elbow lies on x 10,
    // while the hand keeps its own scale.
    skeleton.reaches()[0].foreshortening = 1;
    expectHandAt(10, 50);
    EXPECT_NEAR(bone("lower").worldX, 10, 0.01);
    EXPECT_NEAR(bone("hand").worldScaleY, 1, 1e-6);

    // Out of reach, the limb is stretched straight towards the target but not lengthened: the hand
    // stops at 40 + 30 = 70.
    bone("target").pose.x = 500;
    expectHandAt(10, 70);
}

TEST_F(SkeletonTest, ASkinSwapsAttachmentsAndProportionsAndFallsBackToTheDefault) {
    skeleton.setSkin("broad");
    EXPECT_EQ(sleeve.attachment->name, "arms/broad");
    // The skin shifts the upper part by 20 * 0.25 = 5.
    expectHandAt(15, -70);

    skeleton.setAttachment("glove", "wool");
    EXPECT_EQ(glove.attachment->name, "wool");
    // An attachment that neither skin has empties the slot; an unknown slot or skin throws.
    skeleton.setAttachment("glove", "silk");
    EXPECT_EQ(glove.attachment, nullptr);

    EXPECT_THROW(skeleton.setAttachment("hat", "wool"), SkeletonError);
    EXPECT_THROW(skeleton.setSkin("narrow"), SkeletonError);
}

TEST_F(SkeletonTest, AnAnimationFollowsItsKeysAndItsPoseStaysUntilReset) {
    const Animation& wave = skeleton.data().animation("wave");
    EXPECT_EQ(wave.duration, 3);
    const std::pair<double, double> positions[] = {
        {0.5, 15}, {2.25, 13.125}, {2.5, 20}, {9, 30}, {1.9, 20}};
    for (const auto& [time, x] : positions) {
        wave.apply(skeleton, time);
        EXPECT_NEAR(bone("root").pose.x, x, 1e-6) << time;
    }
    EXPECT_EQ(glove.attachment->name, "wool");
    EXPECT_NEAR(glove.color.g, 0.95, 1e-6);
    EXPECT_THAT(skeleton.drawOrder(), ElementsAre(1, 0));

    skeleton.setToSetupPose();
    expectHandAt(10, -70);
    EXPECT_EQ(glove.attachment, nullptr);
    EXPECT_EQ(glove.color.g, 0);
    EXPECT_THAT(skeleton.drawOrder(), ElementsAre(0, 1));
}

TEST(SkeletonReader, NamesADamagedFile) {
    // Left open on purpose: the texts below add one more member and the closing brace.
    const std::string root = R"({"bones": [{"name": "a"}], )";
    for (const std::string& text : {
             std::string("{\"bones\": ["),
             std::string("[]"),
             std::string(R"({"bones": [{"name": "a", "parent": "a"}]})"),
             root + R"("slots": [{"name": "s", "bone": "a", "color": "red"}]})",
             root + R"("slots": [{"name": "s", "bone": "a"}], "drawOrders": {"o": []}})",
             root + R"("reaches": [{"name": "r", "end": "a", "target": "a"}]})",
             root + R"("animations": {"b": {"bones": {"a": {"x": []}}}}})",
             root + R"("animations": {"b": {"bones": {"a": {"x": [[1, 0], [0, 0]]}}}}})",
         }) {
        // Covers broken JSON, a bone that is its own parent, a colour that is not hex, a draw
        // order without its slot, a reach with no limb, and keys that are missing or run
        // backwards. The error must name the file.
        EXPECT_THAT([&] { readSkeleton(text, "bad.json"); },
                    ThrowsMessage<SkeletonError>(HasSubstr("bad.json")))
            << text;
    }
}

}  // namespace
}  // namespace engine
