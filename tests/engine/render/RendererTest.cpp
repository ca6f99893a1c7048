/*
 * Draws small scenes without a window and checks the pixels and the renderer's own counts. A test
 * builds its scene with make(), which shows on the stage even when the result is dropped, then
 * probes colours through expectColors() or compares draw()'s numbers with ones worked out by hand.
 * Taking a Screenshot draws a frame too, so the order of screenshots, draws and steps decides
 * which frame is the first and how long an unused texture has waited. Positions are in points with
 * y downwards, and the default screen has two pixels to a point.
 */
#include "engine/display/Container.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Text.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/TextureShelf.hpp"
#include "engine/time/Frames.hpp"
#include "support/EngineTest.hpp"
#include "support/Looking.hpp"
#include "support/Pictures.hpp"

namespace engine {
namespace {

using namespace support;

constexpr Color kBlack = Color::grey(0);
// A default Color is opaque white.
constexpr Color kWhite;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// Black with no alpha: its hidden black would darken an edge if colour were blended without regard
// to alpha.
constexpr Color kClear = Color::grey(0, 0);

// A place in points, not pixels, and the colour expected there.
struct Probe {
    Vec2 point;
    Color color;
};

class RendererTest : public EngineTest {
protected:
    // The rectangle is on the stage as soon as it is made; a test that inserts the result into a
    // group moves it there.
    static Ref<Rect> box(const Bounds& bounds, const Color& color) {
        auto rect = make<Rect>(bounds);
        rect->setFillColor(color);
        return rect;
    }

    // Probes share one Screenshot, so they cost one frame however many there are. EXPECT rather
    // than ASSERT lets the remaining probes report after a mismatch, with the point named.
    static void expectColors(const std::vector<Probe>& probes) {
        const Screenshot shot;
        for (const auto& [point, color] : probes) {
            EXPECT_THAT(shot.at(point), looksLike(color)) << testing::PrintToString(point);
        }
    }

    // The counts are those of the frame just drawn. Tests match them by position with FieldsAre:
    // texture bytes, draw calls, quads.
    static RenderStats draw() {
        require<Renderer>().drawOffscreen();
        return require<Renderer>().stats();
    }

    /// A frame after the first, which draws each picture by a call of its own.
    static RenderStats drawAfterTheFirst() {
        require<Renderer>().drawOffscreen();
        return draw();
    }
};

// The overlay is filled first and the red box made after it, yet green must win at (5, 5): the
// overlay goes over the stage whatever the order of making.
TEST_F(RendererTest, BlendsInTreeOrderWithTheOverlayOnTop) {
    require<Stage>().overlay().insert(box({0, 0, 10, 10}, kGreen));
    box({0, 0, 320, 100}, kRed);
    const auto faded = make<Group>();
    faded->insert(box({20, 0, 30, 10}, kBlue.withAlpha(0.5)));
    // The two alphas multiply: 0.5 * 0.5 = 0.25 of blue over red gives (0.75, 0, 0.25).
    faded->setAlpha(0.5);
    box({40, 0, 50, 10}, kBlue)->setBlendMode(BlendMode::add);
    box({60, 0, 70, 10}, kBlue)->setVisible(false);
    // Pure green turns into grey of 0.587, the weight of green in luma. The sepia below is applied
    // by half, so half of the green stays: 0.5 + 0.5 * 0.686 = 0.843.
    box({80, 0, 90, 10}, kGreen)->setFilter(Filter::desaturate());
    box({100, 0, 110, 10}, kGreen)->setFilter(Filter::sepia(0.5));

    expectColors({{{5, 5}, kGreen},
                  {{25, 5}, {0.75, 0, 0.25}},
                  {{45, 5}, {1, 0, 1}},
                  {{65, 5}, kRed},
                  {{85, 5}, Color::grey(0.587)},
                  {{105, 5}, {0.385, 0.843, 0.267}},
                  {{5, 105}, kBlack}});
}

TEST_F(RendererTest, CentresTheContentOnATallerScreen) {
    // The content of 320 by 480 points is scaled by 640 / 320 = 2 to 960 rows. The other 1136 -
    // 960 = 176 are shared as 88 above and 88 below, so red fills rows 88 to 1047.
    require<Screen>().setPixelSize({640, 1136});
    box({0, 0, 320, 480}, kRed);

    const Screenshot shot;
    EXPECT_THAT(shot.pixels().color(0, 87), looksLike(kBlack));
    EXPECT_THAT(shot.pixels().color(0, 88), looksLike(kRed));
    EXPECT_THAT(shot.pixels().color(639, 1047), looksLike(kRed));
    EXPECT_THAT(shot.pixels().color(639, 1048), looksLike(kBlack));
}

TEST_F(RendererTest, FillsAndStrokesShapes) {
    const auto circle = make<Circle>(50, 50, 20);
    // The stroke straddles the outline: radius 20 and width 4 cover distances 18 to 22. So (71,
    // 50), 21 from the centre, is red, and (68, 68), about 25.5 away, is outside.
    circle->setStrokeWidth(4);
    circle->setStrokeColor(kRed);
    // Centred on (150, 50), it spans 120 to 180 by 30 to 70. The point (122, 32) is in that box
    // but about 18.4 from the corner's centre at (135, 45), beyond the radius of 15.
    make<RoundedRect>(150, 50, 60, 40, 15);
    // Offsets from the polygon's position. The notch at (0, 18) makes the shape concave, so (250,
    // 80), which is 30 below the centre between two tips, must stay empty.
    const std::vector<Vec2> star{{0, -44}, {11, -14}, {42, -14}, {17, 6},    {26, 36},
                                 {0, 18},  {-26, 36}, {-17, 6},  {-42, -14}, {-11, -14}};
    make<Polygon>(250, 50, star);
    // Two wide about y 100, the line covers 99 to 101, and the row that begins at 101 is already
    // black.
    make<Line>(0, 100, 100, 100)->setStrokeWidth(2);
    // Upwards means that red is at the bottom: y 275 is a quarter of the way from 300 to 200,
    // hence 0.75 red and 0.25 blue.
    box({0, 200, 100, 300}, kWhite)->setFill(Gradient{kRed, kBlue, Gradient::Direction::up});

    expectColors({{{50, 50}, kWhite},
                  {{71, 50}, kRed},
                  {{68, 68}, kBlack},
                  {{121, 50}, kWhite},
                  {{122, 32}, kBlack},
                  {{250, 80}, kBlack},
                  {{260, 60}, kWhite},
                  {{50, 100.5}, kWhite},
                  {{50, 101}, kBlack},
                  {{50, 275}, {0.75, 0, 0.25}}});
}

TEST_F(RendererTest, DrawsTrimmedFramesAndRepeatingFills) {
    const auto sheet = makeColorSheet();
    // The margin that was trimmed away still counts in placing the picture: colour is found to the
    // right of its centre, but not just below it at (15, 15).
    make<Image>(sheet, "trimmed")->setPosition(15, 10);
    writeStripes("two.png", {20, 2}, {kRed, kBlue});
    for (const auto& [top, wrap] : {std::pair{100.0, Wrap::repeat},
                                    {120.0, Wrap::mirroredRepeat},
                                    {140.0, Wrap::clampToEdge}}) {
        ImageFill fill = ImageFill::ofFile("two.png", Directory::temporary);
        // The scale is a share of the box, so one copy is 60 / 3 = 20 wide, and it lies in the
        // middle, from 20 to 40. At x 45 the next copy begins red when repeated, but blue when
        // mirrored; clamped, the last column, blue, goes on.
        fill.scaleX = 1.0 / 3;
        fill.wrapX = wrap;
        box({0, top, 60, top + 10}, kWhite)->setFill(fill);
    }
    ImageFill frame = ImageFill::ofFrame(sheet, 1);
    // A copy is 6 wide here, from 27 to 33, so x 3 lies four copies away from it and must still
    // show frame 1, not its neighbours in the sheet.
    frame.scaleX = 0.1;
    box({0, 160, 60, 170}, kWhite)->setFill(frame);

    expectColors({{{15, 15}, kBlack},
                  {{20, 10}, kGreen},
                  {{29.9, 19.9}, kGreen},
                  {{45, 105}, kRed},
                  {{55, 105}, kBlue},
                  {{45, 125}, kBlue},
                  {{55, 125}, kRed},
                  {{15, 145}, kRed},
                  {{45, 145}, kBlue},
                  {{3, 165}, kGreen}});
}

TEST_F(RendererTest, LeavesNoHaloAndNoSeam) {
    box({0, 0, 320, 50}, kWhite);
    // Stretched from 2 pixels to 100 points, nearly the whole picture is filtered between white
    // and clear. Were the colour not weighted by alpha, the middle would be grey 0.5 at alpha 0.5,
    // and 0.75 over white: a dark halo.
    writeStripes("edge.png", {2, 1}, {kWhite, kClear});
    make<Image>("edge.png", Size{100, 20}, Directory::temporary)->setPosition(50, 25);
    const auto sheet = makeColorSheet();
    for (int tile = 0; tile < 12; ++tile) {
        const auto image = make<Image>(sheet, "green");
        // A width that is no whole number of pixels puts the joints between tiles at fractions of
        // a pixel, where a gap or a blended edge would show.
        image->setWidth(10.13);
        image->setPosition(tile * 10.13, 100);
    }

    const Screenshot shot;
    // Half a point is one pixel, so the loop visits neighbouring pixels without a gap. ASSERT
    // stops at the first bad one, as a fault would otherwise repeat along the row.
    for (double x = 0; x < 100; x += 0.5) {
        ASSERT_THAT(shot.at(x, 25), looksLike(kWhite)) << x;
        ASSERT_THAT(shot.at(x, 100), looksLike(kGreen)) << x;
    }
}

TEST_F(RendererTest, ClipsToContainersAndNestedMasks) {
    for (const double rotation : {0, 45}) {
        const auto container = make<Container>(40, 40);
        container->insert(box({-50, -50, 50, 50}, kRed));
        // The containers are centred at x 50 and 140. Upright, the first ends at 70. Turned by 45
        // degrees, the second reaches 28.3 along the axes: (165, 50) is 25 away and inside, while
        // (158, 68), where 18 + 18 = 36, is past its slanted edge.
        container->setPosition(50 + rotation * 2, 50);
        container->setRotation(rotation);
    }
    writeStripes("half.png", {80, 80}, {kWhite, kBlack});
    const auto outer = make<Group>();
    const auto inner = outer->add<Group>();
    inner->insert(box({-100, -100, 100, 100}, kBlue));
    outer->setPosition(100, 300);
    outer->setMask(loadMask("half.png", Directory::temporary));
    // The outer mask's white half now ends at x 110. The inner mask, turned by 90 degrees, has its
    // white half on top and ends at y 300. Blue is left where both are white, as at (105, 280);
    // (115, 280) fails the outer and (105, 320) the inner.
    outer->mask()->x = 10;
    inner->setMask(loadMask("half.png", Directory::temporary));
    inner->mask()->rotation = 90;
    // Drawn after the masked groups and outside them, it shows that no clip or mask outlasts its
    // container.
    box({0, 400, 10, 410}, kGreen);

    expectColors({{{69, 69}, kRed},
                  {{71, 50}, kBlack},
                  {{165, 50}, kRed},
                  {{158, 68}, kBlack},
                  {{105, 280}, kBlue},
                  {{115, 280}, kBlack},
                  {{105, 320}, kBlack},
                  {{65, 280}, kBlack},
                  {{5, 405}, kGreen}});
}

TEST_F(RendererTest, BatchesBySheetAndFreesATextureWithItsLastUser) {
    auto sheet = makeColorSheet();
    auto group = make<Group>();
    for (int i = 0; i < 100; ++i) {
        const auto image = group->add<Image>(sheet, i % 3);
        // Added and normal pictures alternate, so a renderer that changed call with the blend mode
        // would need 100 calls instead of one.
        image->setBlendMode(i % 2 == 0 ? BlendMode::add : BlendMode::normal);
    }
    // This one lies off the screen and is not counted, which leaves 100 quads.
    group->add<Image>(sheet, 0)->setX(-100);
    // Drops the test's own reference, so that the images alone keep the sheet, and removing the
    // group can free the texture of 72 by 20 pixels at 4 bytes.
    sheet.reset();
    EXPECT_THAT(draw(), testing::FieldsAre(72 * 20 * 4, 1, 100));

    removeAndReset(group);
    step();
    EXPECT_THAT(draw(), testing::FieldsAre(0, 0, 0));
}

TEST_F(RendererTest, KeepsAShippedPictureForTheNextStepsFrameAndThenDeletesIt) {
    auto home = make<Image>("assets/General/bg_home.png");
    // Taking it already sends the picture; the draw after it only reads how many bytes the
    // textures hold.
    const Screenshot before;
    const std::size_t bytes = draw().textureBytes;
    ASSERT_GT(bytes, 0U);

    // Let go in one step and drawn again in the next: the texture is the one that it had.
    removeAndReset(home);
    step();
    home = make<Image>("assets/General/bg_home.png");
    step();
    EXPECT_EQ(draw().textureBytes, bytes);
    EXPECT_TRUE(Screenshot().pixels().rgba == before.pixels().rgba);

    // Not drawn again by then, it is deleted.
    removeAndReset(home);
    step(2);
    EXPECT_EQ(draw().textureBytes, bytes);
    step();
    EXPECT_EQ(draw().textureBytes, 0U);
}

TEST_F(RendererTest, LetsGoOfAShippedPictureThatAFrameLeavesOutAndSendsItAgainWhenShown) {
    const auto home = make<Image>("assets/General/bg_home.png");
    const Screenshot before;
    const std::size_t bytes = draw().textureBytes;

    // Hidden for a frame, it has its texture back as it was.
    home->setVisible(false);
    EXPECT_EQ(draw().textureBytes, bytes);
    step();
    home->setVisible(true);
    EXPECT_EQ(draw().textureBytes, bytes);

    // Hidden for longer, its texture is deleted, and sent again in the frame that shows it.
    home->setVisible(false);
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        step();
    }
    // The image still exists here. Being left out of the frames, not being destroyed, is what
    // costs it the texture.
    EXPECT_EQ(draw().textureBytes, 0U);
    home->setVisible(true);
    EXPECT_EQ(draw().textureBytes, bytes);
    EXPECT_TRUE(Screenshot().pixels().rgba == before.pixels().rgba);
}

TEST_F(RendererTest, KeepsTheLargerTexturesWhenTheShelfIsFull) {
    require<Renderer>();  // Whose context deletes what the shelf does not keep.
    require<Frames>();    // Whose steps age what it keeps.
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    struct Case {
        std::vector<std::pair<std::string, std::size_t>> letGo;  ///< In this order, in megabytes.
        std::vector<std::string> kept;
    };
    // The cases pin the limit between 15 and 17 megabytes: 7 + 8 fit together, 10 + 7 do not. The
    // larger stays even if it came first, and of three equal ones the oldest goes.
    const std::vector<Case> cases{
        {{{"character", 10}, {"screen", 7}}, {"character"}},
        {{{"screen", 7}, {"character", 10}}, {"character"}},
        {{{"icons", 2}, {"screen", 7}, {"character", 8}}, {"screen", "character"}},
        {{{"first", 6}, {"second", 6}, {"third", 6}}, {"second", "third"}},
    };
    for (const Case& shelved : cases) {
        const auto shelf = std::make_shared<TextureShelf>();
        // Counted up before use, so the names start at 1; GL takes 0 for no texture.
        GLuint name = 0;
        for (const auto& [picture, megabytes] : shelved.letGo) {
            shelf->counted(megabytes * kMegabyte);
            shelf->keep({.picture = picture, .name = ++name, .bytes = megabytes * kMegabyte});
        }
        std::vector<std::string> kept;
        // Taken in the order of letting go, not of size, which is the order that the expected
        // lists follow.
        for (const auto& [picture, megabytes] : shelved.letGo) {
            if (shelf->take(picture)) kept.push_back(picture);
        }
        EXPECT_EQ(kept, shelved.kept) << testing::PrintToString(shelved.letGo);
    }
}

TEST_F(RendererTest, KeepsTheTextureOfAnUnnamedPictureWhileItIsHidden) {
    const auto image = make<Image>(makeColorSheet(), 0);
    const std::size_t bytes = draw().textureBytes;
    ASSERT_GT(bytes, 0U);
    image->setVisible(false);
    // As many hidden frames and steps as cost a shipped picture its texture in the test before the
    // last.
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        step();
    }
    EXPECT_EQ(draw().textureBytes, bytes);
}

TEST_F(RendererTest, DrawsInterleavedTexturesInOneCallWhileTheirUnitsLast) {
    const auto sheet = makeColorSheet();
    const auto colorOf = [](int picture) {
        // Picture 1, for example, is (0.25, 0.75, 0). The quarters stay within 0 to 1 for pictures
        // 0 to 4.
        return Color{picture / 4.0, 1 - picture / 4.0, picture % 2 == 0 ? 1.0 : 0.0};
    };
    std::vector<Probe> probes;
    const auto addPicture = [&](int picture) {
        const double top = 10.0 + 20 * picture;
        // The shared sheet comes before every plain picture, so drawing strictly in tree order
        // with one texture at a time would change texture at each image.
        make<Image>(sheet, "red")->setPosition(10, top);
        const std::string file = "plain" + std::to_string(picture) + ".png";
        writeStripes(file, {2, 2}, {colorOf(picture)});
        make<Image>(file, Size{10, 10}, Directory::temporary)->setPosition(30, top);
        probes.push_back({{10, top}, kRed});
        probes.push_back({{30, top}, colorOf(picture)});
    };
    // With the sheet, as many textures as one call takes.
    constexpr int kPictures = Shader::kMostPictures - 1;
    for (int picture = 0; picture < kPictures; ++picture) {
        addPicture(picture);
    }
    EXPECT_THAT(drawAfterTheFirst(), testing::FieldsAre(testing::_, 1, 2 * kPictures));
    expectColors(probes);

    // One texture more than a call has units for: two more quads, and a second call. The frames
    // before have been drawn, so plain draw() will do.
    addPicture(kPictures);
    EXPECT_THAT(draw(), testing::FieldsAre(testing::_, 2, 2 * kPictures + 2));
    expectColors(probes);
}

TEST_F(RendererTest, GathersPicturesThatLieApartByTextureAndKeepsOverlapsInOrder) {
    // One texture more than a call takes, in rows that interleave them all.
    constexpr int kTextures = Shader::kMostPictures + 1;
    constexpr int kRows = 4;
    constexpr std::array<std::pair<const char*, Color>, 3> kFrames{
        {{"red", kRed}, {"green", kGreen}, {"blue", kBlue}}};
    std::vector<Ref<ImageSheet>> sheets;
    for (int sheet = 0; sheet < kTextures; ++sheet) {
        sheets.push_back(makeColorSheet());
    }
    // Small enough for a call that chooses among four.
    const auto put = [&sheets, &kFrames](int sheet, int frame, double x, double y) {
        const auto image = make<Image>(sheets[sheet], kFrames[frame].first);
        image->setPosition(x, y);
        image->setScale(0.5);
        return Probe{{x, y}, kFrames[frame].second};
    };
    std::vector<Probe> probes;
    for (int row = 0; row < kRows; ++row) {
        for (int sheet = 0; sheet < kTextures; ++sheet) {
            // Shifting the colour by row and sheet gives neighbours different colours, so a
            // picture drawn with the wrong texture coordinates or in the wrong place is noticed.
            // At 20 apart none overlap, which is what allows the order to change.
            probes.push_back(put(sheet, (row + sheet) % 3, 10.0 + 20 * sheet, 10.0 + 20 * row));
        }
    }
    EXPECT_THAT(drawAfterTheFirst(), testing::FieldsAre(testing::_, 2, kRows * kTextures));
    expectColors(probes);

    // A large plain box is drawn by a call of its own, after those of the pictures; a picture
    // that lies over it needs another call after that.
    box({150, 150, 250, 250}, kBlue);
    // Its sheet is already used by the first calls, but joining one of them would put it under the
    // blue box. Hence 2 calls, the box and this one: 4.
    probes.push_back(put(0, 0, 200, 200));
    probes.push_back({{160, 160}, kBlue});
    EXPECT_THAT(draw(), testing::FieldsAre(testing::_, 4, kRows * kTextures + 2));
    expectColors(probes);
}

TEST_F(RendererTest, KeepsAChoiceAmongMoreThanTwoTexturesToFewPixels) {
    // Three sheets in turn, 45 pictures of 20 by 20 pixels. A call of three takes ten of them,
    // as many as a quarter of a large quad allows.
    const std::array sheets{makeColorSheet(), makeColorSheet(), makeColorSheet()};
    for (int picture = 0; picture < 45; ++picture) {
        make<Image>(sheets[picture % 3], "red")
            ->setPosition(10 + 20 * (picture % 15), 10 + 20 * (picture / 15));
    }
    // At ten to a call, 45 pictures take four full calls and one of five.
    EXPECT_THAT(drawAfterTheFirst(), testing::FieldsAre(testing::_, 5, 45));
}

TEST_F(RendererTest, LeavesOutWhatAnOpaquePictureHidesAndDrawsWhatLiesOverIt) {
    const auto sheet = makeColorSheet();
    writeStripes("stripes.png", {4, 2}, {kRed, kGreen, kBlue, kWhite});
    // Four texels over 320 points make stripes of 80, with their centres at x 40, 120, 200 and
    // 280; elsewhere filtering mixes neighbours.
    make<Image>("stripes.png", Size{320, 480}, Directory::temporary)->setPosition(160, 240);
    box({0, 0, 320, 480}, kRed.withAlpha(0.5));
    make<Image>(sheet, "blue")->setPosition(160, 240);
    writeStripes("opaque.png", {2, 2}, {kGreen});
    // It covers 110 to 210 by 190 to 290, and with it the blue picture. The quads are 4 for the
    // stripes, 4 for the veil, this one and the red one over it: 10.
    make<Image>("opaque.png", Size{100, 100}, Directory::temporary)->setPosition(160, 240);
    make<Image>(sheet, "red")->setPosition(160, 240);

    // The blue picture is left out with its call; the stripes and the veil are cut into four
    // round the hole.
    EXPECT_THAT(draw(), testing::FieldsAre(testing::_, 4, 10));
    // Each stripe is probed where the texture has it alone: left, above, below and right.
    expectColors({{{40, 240}, {1, 0, 0}},
                  {{120, 180}, {0.5, 0.5, 0}},
                  {{200, 300}, {0.5, 0, 0.5}},
                  {{280, 240}, {1, 0.5, 0.5}},
                  {{130, 240}, kGreen},
                  {{160, 240}, kRed}});
}

TEST_F(RendererTest, TheFirstFrameSendsOnlyThePicturesThatItDrawsAndTheNextTheRest) {
    // Larger than the screen, under one that covers the whole screen.
    writeStripes("under.png", {4, 4}, {kRed});
    // It reaches past the cover, but only where the screen has ended, so nothing of it is seen and
    // its 64 bytes are not sent with the first frame.
    const auto under = make<Image>("under.png", Size{400, 600}, Directory::temporary);
    under->setPosition(160, 240);
    writeStripes("cover.png", {4, 4}, {kGreen});
    const auto cover = make<Image>("cover.png", Size{320, 480}, Directory::temporary);
    cover->setPosition(160, 240);

    EXPECT_THAT(draw(), testing::FieldsAre(4 * 4 * 4, 1, 1));
    expectColors({{{160, 240}, kGreen}});
    // The screenshot above was the second frame, which has sent the hidden picture as well: 2 * 64
    // bytes.
    EXPECT_EQ(draw().textureBytes, 2 * 4 * 4 * 4);
    expectColors({{{160, 240}, kGreen}});

    // Shown only later, it is sent by the frame that shows it.
    writeStripes("late.png", {4, 4}, {kBlue});
    const auto late = make<Image>("late.png", Size{400, 600}, Directory::temporary);
    late->setPosition(160, 240);
    late->setVisible(false);
    cover->setVisible(false);
    EXPECT_THAT(draw(), testing::FieldsAre(2 * 4 * 4 * 4, 1, 1));
    expectColors({{{160, 240}, kRed}});
    late->setVisible(true);
    // The cover is hidden by now, but its texture still counts: three of 64 bytes.
    EXPECT_EQ(draw().textureBytes, 3 * 4 * 4 * 4);
    expectColors({{{160, 240}, kBlue}});
}

TEST_F(RendererTest, DrawsSmallPlainShapesInTheCallOfThePicturesAroundThem) {
    const auto sheet = makeColorSheet();
    std::vector<Probe> probes;
    for (int i = 0; i < 4; ++i) {
        const double top = 10.0 + 20 * i;
        make<Image>(sheet, "red")->setPosition(10, top);
        // Ten by ten points, unlike the large box that needs a call of its own; the boxes stand
        // between pictures in the tree and must not split their call.
        box({25, top - 5, 35, top + 5}, i % 2 == 0 ? kBlue : kGreen);
        probes.push_back({{10, top}, kRed});
        probes.push_back({{30, top}, i % 2 == 0 ? kBlue : kGreen});
    }
    EXPECT_THAT(drawAfterTheFirst(), testing::FieldsAre(testing::_, 1, 8));
    expectColors(probes);
}

TEST_F(RendererTest, DrawsTheFirstFramePictureByPictureAndAsTheNext) {
    writeStripes("opaque.png", {2, 2}, {kGreen});
    make<Image>("opaque.png", Size{320, 480}, Directory::temporary)->setPosition(160, 240);
    const auto sheet = makeColorSheet();
    make<Image>(sheet, "red")->setPosition(100, 100);
    make<Image>(sheet, "blue")->setPosition(200, 200);
    make<Image>(sheet, "blue")->setPosition(210, 210);
    writeStripes("plain.png", {2, 2}, {kBlue.withAlpha(0.5)});
    make<Image>("plain.png", Size{10, 10}, Directory::temporary)->setPosition(50, 50);

    // The opaque picture, the sheet and the translucent one each by a call of their own; then the
    // two small textures share one.
    const Screenshot first;
    EXPECT_EQ(require<Renderer>().stats().drawCalls, 3);
    const Screenshot next;
    EXPECT_EQ(require<Renderer>().stats().drawCalls, 2);
    // Exact bytes, not likeness: the change from the first way of drawing to the next must not be
    // visible at all.
    EXPECT_TRUE(first.pixels().rgba == next.pixels().rgba);
    EXPECT_THAT(next.at(205, 205), looksLike(kBlue));
    EXPECT_THAT(next.at(50, 50), looksLike(Color{0, 0.5, 0.5}));
}

TEST_F(RendererTest, CapturesAWholeGroupAtTheScreensResolution) {
    box({0, 0, 320, 480}, kGreen);
    const auto group = make<Group>();
    group->insert(box({-50, 0, 0, 10}, kRed));
    group->insert(box({0, 10, 10, 20}, kBlue.withAlpha(0.5)));
    // The contents span -50 to 10 by 0 to 20, which is 60 by 20 points. Scaled by 2, at two pixels
    // to a point, that is 240 by 80 pixels. The green box behind is not part of the group and must
    // not show through at (239, 0).
    group->setScale(2);
    saveCapture(*group, "photo.png");

    const auto photo = decodePicture(*require<Files>().read("photo.png", Directory::documents));
    ASSERT_EQ(photo->size, (PixelSize{240, 80}));
    EXPECT_THAT(photo->color(0, 0), looksLike(kRed));
    EXPECT_THAT(photo->color(239, 0), looksLike(kClear));
    EXPECT_THAT(photo->color(239, 79), looksLike(kBlue.withAlpha(0.5)));
    // An empty group has no extent to make a picture of, so it is refused.
    EXPECT_THROW(saveCapture(*make<Group>(), "photo.png"), std::invalid_argument);
}

TEST_F(RendererTest, ReportsATruncatedPictureOnceAndDrawsOn) {
    writeStripes("cut.png", {8, 8}, {kRed});
    const auto& files = require<Files>();
    files.write("cut.png", Directory::temporary,
                files.read("cut.png", Directory::temporary)->substr(0, 45));
    make<Image>("cut.png", Directory::temporary);

    expectColors({{{1, 1}, kBlack}});
    // A second frame with the damaged picture: the list of faults must still hold one entry.
    draw();
    step();
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("cut.png")));
}

TEST_F(RendererTest, UploadsATallPictureInBandsAndBlendsItsTranslucentRows) {
    // Red above and half-transparent blue below, over more rows than a band holds.
    Pixels pixels({4, 100});
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::array<std::uint8_t, 4> red{255, 0, 0, 255};
            // PNG keeps colour unmultiplied, so blue is 255 beside an alpha of 128; over white
            // that gives about (0.5, 0.5, 1).
            const std::array<std::uint8_t, 4> blue{0, 0, 255, 128};
            std::ranges::copy(y < 50 ? red : blue, pixels.at(x, y));
        }
    }
    require<Files>().write("tall.png", Directory::temporary, encodePng(pixels));
    box({0, 0, 320, 480}, kWhite);
    // Two points to a row, from y 100 to 300: the colours meet at 200, and the probes at 195 and
    // 205 keep clear of the filtered joint.
    make<Image>("tall.png", Size{40, 200}, Directory::temporary)->setPosition(100, 200);

    expectColors({{{100, 102}, kRed},
                  {{100, 195}, kRed},
                  {{100, 205}, {0.5, 0.5, 1}},
                  {{100, 298}, {0.5, 0.5, 1}}});
}

TEST_F(RendererTest, AlignsTextInItsBoxAndRedrawsItWhenItChanges) {
    // Centred at 160 and 200 wide, the box spans 60 to 260, so right-aligned ink must end by 260
    // and two letters stay right of 210.
    const auto text = make<Text>(Text::Params{
        .text = "HH", .x = 160, .y = 50, .width = 200, .fontSize = 30, .align = TextAlign::right});
    const auto inkBetween = [](double left, double right) {
        const Screenshot shot;
        int ink = 0;
        for (double x = left; x < right; x += 0.5) {
            // Counts the bright pixels in the one row at y 50; the comparison adds 0 or 1.
            ink += shot.at(x, 50).r > 0.5;
        }
        return ink;
    };
    EXPECT_GT(inkBetween(210, 260), 0);
    EXPECT_EQ(inkBetween(0, 210) + inkBetween(260, 320), 0);

    // Six letters no longer fit between 210 and 260, so ink to the left of that proves that the
    // text was laid out and drawn anew.
    text->setText("HHHHHH");
    EXPECT_GT(inkBetween(60, 210), 0);
}

}  // namespace
}  // namespace engine
