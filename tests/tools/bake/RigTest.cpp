/*
 * Bakes small rigs from sources written into a temporary folder and plays the results with the
 * engine's own skeleton reader, so that both sides of the format are checked together. bakeBird()
 * holds a complete rig in which only the animation "fly" varies, and returns the errors of the
 * bake. The last test writes a rig of its own to check trimming.
 */
#include <gmock/gmock.h>

#include "BakeTest.hpp"
#include "bake/rig/RigJobs.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonReader.hpp"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RigTest : public BakeTest {
protected:
    std::vector<std::string> bakeBird(const std::string& animation) const {
        write("shared/palette.svg", "<svg/>");
        write("rigs/bird/parts.svg", R"(<svg viewBox="-40 -40 80 80">
            <g id="wing"><rect width="{span}" height="4"/></g>
            <g id="beak.open"><rect width="2" height="2"/></g></svg>)");
        // The animation is spliced in as JSON text, and the five braces after it close what is
        // still open, so it must be one whole value.
        write("rigs/bird/bird.rig.jsonc", R"({
            "folder": "birds", "sheet": "bird", "drawings": ["."],
            "skins": {"small": {"span": 10}, "large": {"span": 30}},
            "looks": [{"feathers": "#FF0000"}, {"feathers": "#0000FF"}],
            "skeletons": {"bird.json": {
                "bones": [{"name": "root"},
                          {"name": "wing#", "parent": "root", "fit": {"x": "$side * span / 10"}}],
                "slots": {"all": [
                    {"name": "wing#", "bone": "wing#", "tint": "feathers", "mirror": "$side"},
                    {"name": "beak", "bone": "root", "shows": "beak"}]},
                "order": ["all"],
                "controls": {"flap#": {"wing#.rotation": "$side"}, "hop": {"root.y": 1}},
                "motion": {"animations": {"sit": {"length": 1}, "fly": )" +
                                              animation + "}}}}}");
        return run(rigJobs(sources)).errors;
    }
};

TEST_F(RigTest, BakesSkinsLooksAndAnimationsThatTheEnginePlays) {
    ASSERT_THAT(
        bakeBird(R"({"length": 2, "loop": true, "keys": [[0], [1, {"flap": 40, "beak": "open"}]],
                             "curves": {"hop": {"wave": [0, 10, 0, 1]}}})"),
        IsEmpty());
    // The wing's width uses span, so it is drawn for each skin. The beak does not use it and needs
    // no picture of its own for the large one.
    EXPECT_THAT(baked("birds/Bird-sheet.json"),
                AllOf(HasSubstr("wing_large"), testing::Not(HasSubstr("beak_open_large"))));

    engine::Skeleton bird(engine::readSkeleton(baked("birds/bird.json"), "bird.json", 0.25));
    const auto play = [&](const char* name, double time) {
        bird.data().animation(name).apply(bird, time);
        bird.updateWorldTransform();
    };
    // The wing# entry gives two slots, one per side, so the beak is the third. The references are
    // kept through all the poses below.
    const engine::Slot& leftWing = bird.slots()[0];
    const engine::Slot& beak = bird.slots()[2];
    bird.setSkin("large");
    play("type2", 0);
    EXPECT_EQ(leftWing.attachment->name, "bird/wing_large");
    // The large wing spans 0 to 30 by 0 to 4, so its middle is at 15, 2. This side is -1, which
    // mirrors it to -15, and y points up in the skeleton. The bone stands at -1 * 30 / 10 = -3.
    EXPECT_EQ(leftWing.attachment->x, -15);
    EXPECT_EQ(leftWing.attachment->y, -2);
    EXPECT_EQ(leftWing.bone->worldX, -3);

    play("fly", 1.5);
    // Time 1.5 is halfway from the key at 1 back to the loop's start at 2, so flap is 20, turned
    // to -20 by the side. The wave is at three quarters, its lowest point, and the beak stays open
    // from the key at 1.
    EXPECT_NEAR(leftWing.bone->worldRotation, -20, 0.01);
    EXPECT_NEAR(leftWing.bone->worldY, -10, 0.05);
    EXPECT_EQ(beak.attachment->name, "bird/beak_open");

    // sit names no controls, yet it must undo what fly did to the wing and beak. The tint set by
    // type2 stays.
    play("sit", 0);
    EXPECT_EQ(leftWing.bone->worldRotation, 0);
    EXPECT_EQ(beak.attachment, nullptr);
    EXPECT_EQ(leftWing.color, engine::Color::hex(0x0000FF));
}

TEST_F(RigTest, AMistakeNamesTheRigAndTheAnimation) {
    // The rig has the controls flap and hop, but no flop.
    EXPECT_THAT(
        bakeBird(R"({"length": 1, "pose": {"flop": 1}})"),
        ElementsAre(AllOf(HasSubstr("bird.rig.jsonc"), HasSubstr("fly"), HasSubstr("flop"))));
}

TEST_F(RigTest, ATrimmedSheetKeepsTheWholeDrawingAsTheSizeOfItsFrames) {
    write("shared/palette.svg", "<svg/>");
    write("rigs/bell/bell.svg", R"(<svg viewBox="-20 -10 40 20">
        <g id="bell"><rect x="4" y="-4" width="10" height="8"/></g></svg>)");
    write("rigs/bell/bell.rig.jsonc", R"({"folder": "bells", "sheet": "bell", "drawings": ["."],
        "trim": true, "skeletons": {"bell.json": {"bones": [{"name": "root"}],
        "slots": {"all": [{"name": "bell", "bone": "root", "attachment": "bell"}]},
        "order": ["all"], "motion": {"animations": {"ring": {"length": 1}}}}}})");
    ASSERT_THAT(run(rigJobs(sources)).errors, IsEmpty());

    // Counted from the drawing's corner, the rect begins at 4 + 20 = 24. A margin of 1 gives 23,
    // and a width of 10 + 2 = 12.
    EXPECT_THAT(baked("bells/Bell-sheet.json"),
                AllOf(HasSubstr(R"("sourceX": 23)"), HasSubstr(R"("sourceWidth": 40)"),
                      HasSubstr(R"("sourceHeight": 20)"), HasSubstr(R"("width": 12)")));

    const engine::Skeleton bell(engine::readSkeleton(baked("bells/bell.json"), "bell.json", 1));
    // The rect's middle is at x = 9, but the attachment stands for the whole drawing, whose middle
    // is the origin, so trimming must not shift it.
    EXPECT_EQ(bell.slots()[0].attachment->x, 0);
    EXPECT_EQ(bell.slots()[0].attachment->y, 0);
}

}  // namespace
}  // namespace bake
