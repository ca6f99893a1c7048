/*
 * Builds images, state images, tiled images, tiled sprites and textured fills from style records,
 * and checks their sizes, bounds and pixels. Most pictures come from the coloured sheet of
 * StyleTest, whose frame names tell visibleFrames what is on show. Builds that cannot succeed go
 * through refusal, which returns the assertion's message and checks that the stage holds no
 * leftovers.
 */
#include "StyleTest.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/StateImage.hpp"
#include "qvlibrary/style/TiledImage.hpp"

namespace qv {
namespace {

using ImagesTest = StyleTest;

TEST_F(ImagesTest, ComeFromFramesAndFiles) {
    const SpriteSheet tiles("assets/General/Tiles-sheet.png");
    EXPECT_EQ(newImage({.name = "box_border_top", .sheet = tiles, .localize = true})->size(),
              (Size{32, 32}));
    // A trimmed frame counts at its untrimmed 30 by 20. With useEngineMetatable set, as below, the
    // image has the 10 by 10 of its visible part instead, and its bounds and width go by that.
    EXPECT_EQ(getImageSize(frame("trimmed")), (Size{30, 20}));
    EXPECT_EQ(newImage(frame("trimmed"))->size(), (Size{30, 20}));
    ImageStyle drawn = frame("trimmed");
    drawn.useEngineMetatable = true;
    const auto plain = newImage(drawn);
    plain->setPosition(100, 100);
    EXPECT_EQ(plain->size(), (Size{10, 10}));
    EXPECT_THAT(plain->contentBounds(), isBox({95, 95, 105, 105}));
    EXPECT_THAT(Screenshot().at(96, 104), looksLike(kGreen));
    plain->setWidth(20);
    EXPECT_THAT(plain->contentBounds(), isBox({90, 95, 110, 105}));
    EXPECT_THAT(Screenshot().at(91, 104), looksLike(kGreen));
    EXPECT_THAT(console, testing::Not(Contains(HasSubstr("on a trimmed image"))));
    EXPECT_EQ(getImageSize({.name = "icon.png"}), std::nullopt);

    const auto file =
        newImage({.name = "icon.png", .width = 40, .height = 20, .color = kRed, .rotation = 90});
    // A quarter turn swaps the sides: 40 by 20 becomes 20 wide and 40 high about the origin.
    EXPECT_THAT(file->contentBounds(), isBox({-10, -20, 10, 20}));
    EXPECT_EQ(file->fillColor(), kRed);
    EXPECT_EQ(newBackgroundImage(frame("red"))->contentHeight(), 480);

    EXPECT_EQ(refusal([] { newImage(frame("pink")); }),
              "ERROR : QVStyle : newImage - cant find image pink");
    // With a size given, a file that is missing is refused. Without one, even a file that exists
    // gives null and a line in the console, as its size cannot be told.
    EXPECT_THAT(refusal([] { newImage({.name = "no.png", .width = 1, .height = 1}); }),
                EndsWith("cant find image no.png"));
    EXPECT_EQ(newImage({.name = "icon.png"}), nullptr);
    EXPECT_THAT(console, Contains(EndsWith(R"(could not create image "icon.png")")));
}

TEST_F(ImagesTest, AStateImageShowsTheFrameOfItsState) {
    // The boolean true and the text "true" are different keys, each with its own frame.
    const auto image = newStateImage({.sheet = frame("").sheet,
                                      .states = {{true, "green"}, {false, "red"}, {"true", "blue"}},
                                      .initialState = false});
    EXPECT_THAT(visibleFrames(), ElementsAre("red"));
    image->setImageState("true");
    // No frame belongs to 7, so both the picture and the state stay as they were.
    image->setImageState(7);
    EXPECT_THAT(visibleFrames(), ElementsAre("blue"));
    EXPECT_EQ(image->imageState(), StyleKey("true"));
}

TEST_F(ImagesTest, TilesReachBothTheCountAndTheSize) {
    struct Case {
        double width;
        double height;
        Tiling tiling;
        std::size_t tiles;
        Size size;
    };
    // Tiles are 10 by 10. Four that overlap by 2 span 40 - 3 * 2 = 34. A width of 35 needs four,
    // which are fitted into 35, or left at 40 when constrainScale is set. A count beyond what the
    // width needs wins: three tiles share 15. With a gap of 5, two lines fill 10 + 5 + 10 = 25,
    // and 25 by 15 takes 3 * 2 = 6 tiles.
    const Case cases[] = {
        {0, 0, {}, 0, {0, 0}},
        {0, 0, {.horizontalTiles = 4, .tileOffsetX = -2}, 4, {34, 10}},
        {35, 0, {}, 4, {35, 10}},
        {35, 0, {.constrainScale = true}, 4, {40, 10}},
        {15, 0, {.horizontalTiles = 3}, 3, {15, 10}},
        {0, 25, {.tileOffsetY = 5}, 2, {10, 25}},
        {25, 15, {.mirrorVertically = true}, 6, {25, 15}},
    };
    for (const Case& each : cases) {
        const auto tiled = newTiledImage({frame("red"), each.width, each.height, each.tiling});
        EXPECT_THAT(tiled->images(), SizeIs(each.tiles));
        EXPECT_THAT(tiled->contentBounds(), isBox(centeredBox(each.size)));
    }

    const auto mirrored =
        newTiledImage({.image = frame("red"), .width = 20, .tiling = {.mirrorHorizontally = true}});
    EXPECT_EQ(mirrored->images()[0]->xScale(), 1);
    EXPECT_EQ(mirrored->images()[1]->xScale(), -1);
}

TEST_F(ImagesTest, TilingThatCannotEndIsRefused) {
    // An offset of -10 cancels the tile's own 10, so each further tile would land on the last and
    // 50 would never be reached.
    EXPECT_THAT(refusal([] {
                    newTiledImage({frame("red"), 50, 0, {.tileOffsetX = -10}});
                }),
                EndsWith("tileOffsetX + tile width is negative"));
    EXPECT_THAT(refusal([] {
                    newTiledImage({frame("red"), 50, 50, {.tileOffsetY = -10}});
                }),
                EndsWith("tileOffsetY + line height is negative"));
    // The outer builder's message comes first and the cause follows on its own line.
    EXPECT_EQ(refusal([] {
                  newTiledImage({frame("pink"), 0, 50});
              }),
              "ERROR : Style : addNewVerticalLine - invalid tile image\n"
              "ERROR : QVStyle : newImage - cant find image pink");
}

TEST_F(ImagesTest, TiledSpritesPlayTogether) {
    const auto tiled = newTiledSprite(
        {.sheet = frame("").sheet,
         .sequenceData = {{.name = "still", .frames = {0}}, {"blink", {1, 2}, 200ms}},
         .sequenceName = "blink",
         .width = 20});
    tiled->play();
    // A width of 20 takes two sprites, which must show the same frame. The wait after the pause
    // would let one that still ran move on.
    wait(150ms);
    tiled->pause();
    wait(100ms);
    EXPECT_THAT(visibleFrames(), ElementsAre("blue", "blue"));
}

TEST_F(ImagesTest, TexturesRepeatAndGradientsRunUpwards) {
    newGradient()->setPosition(160, 240);
    EXPECT_THAT(Screenshot().at(160, 478), looksLike({1, 1, 1}));
    EXPECT_THAT(Screenshot().at(160, 2), looksLike({0, 0, 0}));

    const auto textured = newTiledTexturedImage({.image = frame("red"), .width = 40});
    EXPECT_EQ(textured->size(), (Size{40, 10}));
    // One tile of 10 is a quarter of the 40 that the image is wide.
    EXPECT_EQ(textured->imageFill()->scaleX, 0.25);
    // A file does not tell its size, so the tile's size has to be given with it; the frame above
    // brings its own.
    EXPECT_THAT(refusal([] {
                    newTiledTexturedImage({{"icon.png"}, 40, 40});
                }),
                EndsWith("missing tileWidth or tileHeight fields"));
}

}  // namespace
}  // namespace qv
