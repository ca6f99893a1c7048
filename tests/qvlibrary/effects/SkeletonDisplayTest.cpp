/*
 * Builds skeletons from inline JSON and checks what one or more calls of updateWorldTransform do
 * to the images, the console and the debug marks. Each test loads its skeleton, puts it in the
 * setup pose and then updates, since the update is the step that creates images and writes their
 * scale. The console lines are compared as a full ordered list, so an extra or a missing message
 * fails as well.
 */
#include "EffectsTest.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/effects/SkeletonFiles.hpp"

namespace qv {
namespace {

using namespace testing;
class SkeletonDisplayTest : public EffectsTest {
protected:
    void onLaunch() override {
        EffectsTest::onLaunch();
        // The one picture there is: the skins name it for "glow", "tilted" and "flat" alike, which
        // is why a warning about the slot "tilted" speaks of the attachment "glow".
        putPicture("glow.png");
    }

    /// A lamp on the bone "arm" at (10, 20): "glow" adds its light, "tilted" is turned by 45
    /// degrees, and "gone" names a picture that does not exist.
    engine::Ref<SkeletonDisplay> lamp() const {
        putResource("lamp.json", R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 40, "y": 80}],
        "slots": [{"name": "glow", "bone": "arm", "attachment": "glow", "additive": true},
                  {"name": "gone", "bone": "arm", "attachment": "gone"},
                  {"name": "tilted", "bone": "arm", "attachment": "tilted"}],
        "skins": {"default": {"slots": {
            "glow": {"glow": {"name": "glow"}},
            "gone": {"gone": {"name": "gone"}},
            "tilted": {"tilted": {"name": "glow", "rotation": 45}}}}}})");
        auto display = make<SkeletonDisplay>(require<SkeletonFiles>().load("lamp.json"));
        display->skeleton().setToSetupPose();
        return display;
    }
};

// The second update repeats the error for "gone", because a picture that could not be made is
// tried again, but not the scaling warning. The messages follow the order of the slots: "gone"
// comes before "tilted".
TEST_F(SkeletonDisplayTest, WhatCannotBeShownIsSaidAtEveryPassAndAWarningOnlyOnce) {
    const auto display = lamp();
    // Only x is doubled, so the bone scales unevenly. That matters to "tilted" at 45 degrees,
    // while "glow", which is not rotated, gives no warning.
    display->skeleton().findBone("arm")->pose.scaleX = 2;
    display->updateWorldTransform();
    display->updateWorldTransform();

    EXPECT_FALSE(display->imageOf("gone"));
    ASSERT_TRUE(display->imageOf("glow"));
    EXPECT_EQ(display->imageOf("glow")->blendMode(), BlendMode::add);
    EXPECT_EQ(display->imageOf("tilted")->blendMode(), BlendMode::normal);
    EXPECT_EQ(display->imageOf("tilted")->xScale(), 2);
    EXPECT_THAT(console,
                ElementsAre("Error creating image: gone",
                            "WARNING: Non-uniform bone scaling with attachments not rotated "
                            "to\n"
                            "         cardinal angles will not work as expected with "
                            "Engine.\n"
                            "         Bone: arm, slot: tilted, \n"
                            "         attachment: glow, rotation: 45",
                            "Error creating image: gone"));
}

// An attachment scale of 0 counts as 0.0001 and is then multiplied by the bone's scale, with the
// sign turned by flipX: a bone scale of 2 gives -0.0002.
TEST_F(SkeletonDisplayTest, AFlatAttachmentIsScaledByItsBoneAndABoneAtZeroRecovers) {
    putResource("flat.json", R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "flipX": true}],
        "slots": [{"name": "flat", "bone": "arm", "attachment": "flat"},
                  {"name": "tilted", "bone": "arm", "attachment": "tilted"}],
        "skins": {"default": {"slots": {
            "flat": {"flat": {"name": "glow", "scaleX": 0}},
            "tilted": {"tilted": {"name": "glow", "rotation": 45}}}}}})");
    const auto display = make<SkeletonDisplay>(require<SkeletonFiles>().load("flat.json"));
    display->skeleton().setToSetupPose();
    // A reference, so that the lambda below changes the pose that the display reads at its next
    // update.
    auto& arm = display->skeleton().findBone("arm")->pose;
    const auto flatScale = [&](double boneScale) {
        arm.scaleX = boneScale;
        display->updateWorldTransform();
        return display->imageOf("flat")->xScale();
    };
    EXPECT_DOUBLE_EQ(flatScale(2), -0.0002);
    EXPECT_DOUBLE_EQ(flatScale(0), 0);
    // The scale is worked out afresh at each update. Were it multiplied onto the image's last
    // scale, the 0 of the step before would stay for good.
    EXPECT_DOUBLE_EQ(flatScale(3), -0.0003);

    // The flip makes the tilted image's factors differ, though its bone scales it evenly.
    EXPECT_THAT(console, ElementsAre(StartsWith("WARNING: Non-uniform bone scaling")));
}

// The second update must reuse the marks of the first; marks made anew would give ten children
// instead of six.
TEST_F(SkeletonDisplayTest, BonesAreMarkedOnceAboveTheImages) {
    const auto display = lamp();
    display->debug = true;
    display->updateWorldTransform();
    display->updateWorldTransform();

    // Two images, then a line and a dot for each of the two bones.
    ASSERT_EQ(display->numChildren(), 6);
    const auto& children = display->children();
    EXPECT_TRUE(dynamic_cast<Line*>(children[4].get()));
    EXPECT_TRUE(dynamic_cast<Circle*>(children[5].get()));
    // The dot of "arm", the last child. The loaded skeleton is a quarter of the size in the JSON,
    // so (40, 80) becomes (10, 20), and y changes its sign on the display.
    EXPECT_EQ(children[5]->position(), (Vec2{10, -20}));
    EXPECT_EQ(children[5]->fillColor(), (Color{0, 1, 0}));
}

}  // namespace
}  // namespace qv
