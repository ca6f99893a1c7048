/*
 * Draws widgets through QVStyleV1 and checks their bounds, pixels, texts, touch callbacks and
 * error messages. The fixture defines the legacy services, loads the style version by name and
 * keeps a pointer to it. Each test then calls configure() to give that version a sheet of its own;
 * the first test waits with this, because it needs to see the game's sheet in use beforehand.
 * Callbacks made by note() all append to one list, which is emptied between gestures so that an
 * expectation covers only what came since the last one.
 */
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/old/LegacyServices.hpp"
#include "qvlibrary/old/style/QVStyleV1.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "support/Touching.hpp"

namespace qv::old {
namespace {

constexpr char kMask[] = "qvlibrary/QVAssets/QVLevelBar/mask.png";

class QVStyleV1Test : public StyleTest {
protected:
    void onLaunch() override {
        StyleTest::onLaunch();
        defineLegacyServices();
        // Only the raw pointer is kept and the returned Ref is dropped here, so the object must be
        // held elsewhere for as long as the test uses it.
        v1 = require<QVRequire>().load<QVStyleV1>("QVStyle-v1").get();
    }

    /// Gives this version, and not the current one, a sheet with every category that is tested.
    void configure() {
        StyleSheet sheet({"gradient", "box", "header", "holder", "pageMarker", "buttons",
                          "scrollView", "tableView", "levelBar"});
        // Key 1 is what newText() takes when no style is named, hence the size of 12 that the
        // first test sees after configure(). The "dark" style sets a colour and no size.
        sheet.add<TextStyle>({{1, {.size = 12, .color = kBlue}}, {"dark", {.color = kRed}}});
        sheet.add<BackgroundStyle>({{"green", {.color = kGreen}}});
        sheet.add<BorderStyle>({{"corner", {.topLeftCorner = BorderPiece{frame("red")}}}});
        v1->configureDefaultStyleSheet(sheet);
    }

    static ButtonStyleV1 frames(std::string normal, std::string over) {
        return {SpriteSheet(makeColorSheet()), std::move(normal), std::move(over)};
    }

    // The text is captured by value, so the action can outlive this call, but it also captures the
    // fixture and must not run after that is gone.
    Action note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    QVStyleV1* v1 = nullptr;
    std::vector<std::string> heard;
};

TEST_F(QVStyleV1Test, ItAdoptsTheGamesSheetUntilItIsGivenItsOwn) {
    // The game's sheet is provided after the style version was loaded, so a size of 30 shows that
    // the sheet is not fixed at load time.
    Runtime::current().provide<ConfigQVStyle>(StyleSheet().add<TextStyle>({{1, {.size = 30}}}));
    EXPECT_EQ(v1->newText()->fontSize(), 30);
    // The game's sheet holds text styles only. Even a complete gradient style passed by value is
    // refused while the sheet lacks that category.
    EXPECT_EQ(refusal([&] { v1->newGradient({.style = GradientStyle{}}); }),
              "ERROR : QVStyle : getStyleSheet - default style sheet table has the value nil in "
              "the field \"gradient\", expected a table instead");
    EXPECT_THAT(refusal([&] { v1->configureDefaultStyleSheet("nowhere"); }),
                EndsWith("module path \"nowhere\" returned nil instead of a table"));

    configure();
    EXPECT_EQ(v1->newText()->fontSize(), 12);
    // The current version still answers with 30, so the sheet given to the old version must not
    // leak into it.
    EXPECT_EQ(qv::newText()->fontSize(), 30);
}

TEST_F(QVStyleV1Test, AShadowKeyThatNamesNothingWarnsOnce) {
    configure();
    // Two offsets make two shadows, so "A" is shown three times with the text itself. The unknown
    // key on "B" leaves the text without a shadow and costs one warning.
    v1->newText({.label = "A", .shadowStyle = "dark", .shadowOffset = {{1, 1}, {2, 2}}});
    v1->newText({.label = "B", .shadowStyle = "none"});
    EXPECT_THAT(visibleTexts(), ElementsAre("A", "A", "A", "B"));
    EXPECT_THAT(console, Contains(HasSubstr("\"newText (shadow)\" - Style Id \"none\"")).Times(1));
}

TEST_F(QVStyleV1Test, ImagesAreNeitherTurnedNorMirroredAndFillsStartAtTheOrigin) {
    configure();
    ImageStyle turned = frame("trimmed");
    turned.rotation = 90;
    // An unturned "trimmed" frame is 30 wide, so three tiles cover 90 and a fourth is needed for
    // 100. The content width must still come out as 100, not 120.
    const auto line = v1->newTiledImage({turned, 100, 0, {.mirrorHorizontally = true}});
    ASSERT_THAT(line->images(), SizeIs(4));
    EXPECT_EQ(line->images()[1]->rotation(), 0);
    EXPECT_EQ(line->images()[1]->xScale(), 1);
    EXPECT_NEAR(line->contentWidth(), 100, 1e-6);

    // No position is given, so a fill centred on the origin would span -20 to 20 across. Here the
    // origin is its top left corner.
    EXPECT_THAT(v1->newGradient({GradientStyle{}, 40, 20})->contentBounds(), isBox({0, 0, 40, 20}));
    EXPECT_THAT(v1->newBackground({"green", 40, 20})->contentBounds(), isBox({0, 0, 40, 20}));
}

TEST_F(QVStyleV1Test, APanelWithoutItsPictureGivesNilAsTheCause) {
    configure();
    EXPECT_EQ(refusal([&] { v1->newHeader({}); }),
              "ERROR : QVStyle : newHeader - Cant find header background image\nnil");
    // The border piece exists but carries no image, which must be reported like a missing one. The
    // level bar below likewise has a background but no fill.
    EXPECT_EQ(refusal([&] { v1->newBorder({BorderStyle{.topBorder = BorderPiece{}}}); }),
              "ERROR : QVStyle : newBorder - cant find border image\nnil");
    EXPECT_EQ(refusal([&] { v1->newLevelBar({LevelBarStyle{.background = frame("red")}}); }),
              "ERROR : QVStyle : newLevelBar - Cant find level bar fill\nnil");
}

TEST_F(QVStyleV1Test, ABoxFindsItsPartsInThisVersionsSheet) {
    configure();
    const BoxStyle style{.background = "green", .inset = {.top = 10}, .border = "corner"};
    // A box of 60 by 40 centred on (100, 100) spans 70 to 130 and 80 to 120. The top inset of 10
    // moves the background's upper edge to 90, so the point (75, 85) below can only show the red
    // corner piece.
    const auto box = v1->newBox({style, 100, 100, 60, 40});
    EXPECT_THAT(box->background()->contentBounds(), isBox({70, 90, 130, 120}));
    EXPECT_THAT(Screenshot().at(75, 85), looksLike(kRed));
}

TEST_F(QVStyleV1Test, PanelsStayPutWhenTheirContentChanges) {
    configure();
    const HolderStyle plate{.image = frame("red"), .referencePoint = ReferencePoint::centerRight};
    const auto holder = v1->newHolder({plate, "1", 100, 100});
    // The longer text must grow to the left: its right edge stays at 100, and the plate keeps its
    // 10 by 10 bounds around the same point.
    holder->setValue("1000000");
    EXPECT_THAT(holder->background()->contentBounds(), isBox({95, 95, 105, 105}));
    EXPECT_NEAR(holder->label()->contentBounds().xMax, 100, 1e-6);

    const PageMarkerStyle dots{frame("red"), frame("trimmed")};
    const auto marker = v1->newPageMarker({dots, 3, 100, 200});
    EXPECT_EQ(marker->contentBounds().center(), Vec2(100, 200));
    const Bounds first = marker->markers()[0]->contentBounds();
    // The two frames differ in size, 10 against 30 wide, so laying the row out again for the new
    // index would move the first marker.
    marker->setIndex(3);
    EXPECT_THAT(marker->markers()[0]->contentBounds(), isBox(first));
}

TEST_F(QVStyleV1Test, AButtonTellsALiftInsideFromOneOutside) {
    configure();
    ButtonParamsV1 params{.style = frames("red", "blue"),
                          .x = 100,
                          .y = 100,
                          .onPress = note("press"),
                          .onRelease = note("release"),
                          .onReleaseOutside = note("outside"),
                          .onDrag = note("drag")};
    v1->newButton(params);
    tapAt({100, 100});
    // The finger goes down on the button and lifts 100 to its right, which must report "outside"
    // in place of "release".
    drag({100, 100}, {200, 100}, 1);
    // This gesture starts off the button, so it adds nothing to the list even though it ends on
    // it.
    drag({200, 100}, {100, 100}, 1);
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("press", "release", "press", "drag", "outside"));

    // Inside a state button the same parameters report neither "release" nor "outside" when the
    // finger lifts elsewhere.
    v1->newStateButton({.states = {params}, .x = 100, .y = 200});
    drag({100, 200}, {200, 200}, 1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("press", "drag"));

    params.y = 300;
    // Once onEvent is set it takes the place of the separate callbacks, so a tap gives two events
    // and no "press" or "release".
    params.onEvent = note("event");
    v1->newButton(params);
    tapAt({100, 300});
    EXPECT_THAT(heard, ElementsAre("event", "event"));
}

TEST_F(QVStyleV1Test, AButtonIsMadeOfFramesOrOfColours) {
    configure();
    ButtonStyleV1 style = frames("trimmed", "pink");
    // The frame's own width of 30 must win over this one.
    style.width = 99;
    EXPECT_EQ(v1->getButtonParamsForStyle(style).width, 30);
    EXPECT_FALSE(v1->getButtonParamsForStyle(style).overFrame);

    const ButtonStyleV1 colored{.width = 40,
                                .height = 30,
                                .defaultColor = kRed,
                                .overColor = kGreen,
                                .xOffset = 5,
                                .labelReferencePoint = ReferencePoint::centerLeft};
    const auto button =
        v1->newButton({.style = colored, .label = "Far too long", .x = 100, .y = 100});
    // The label's left edge is placed from the button's centre, 100 plus the offset of 5. That
    // leaves x = 85, inside the button's span of 80 to 120, free of text for the colour probes.
    EXPECT_NEAR(button->label()->contentBounds().xMin, 105, 1e-6);
    EXPECT_THAT(Screenshot().at(85, 100), looksLike(kRed));
    touchDown({85, 100});
    EXPECT_THAT(Screenshot().at(85, 100), looksLike(kGreen));
}

TEST_F(QVStyleV1Test, AScrollViewHasTheStylesBackgroundAndMask) {
    configure();
    // The view covers 0 to 200 across and 100 to 200 down. Its centre shows the style's colour
    // although hideBackground is set, while the point 10 below the top edge is masked out.
    const auto view = v1->newScrollView({ScrollViewStyleV1{.maskFile = kMask, .bgColor = kRed},
                                         100,
                                         0,
                                         200,
                                         100,
                                         {.hideBackground = true, .scrollWidth = 600}});
    const Screenshot shot;
    EXPECT_THAT(shot.at(100, 150), looksLike(kRed));
    EXPECT_THAT(shot.at(100, 110), Not(looksLike(kRed)));
    drag({150, 150}, {60, 150});
    EXPECT_LT(view->getContentPosition().x, -50);
}

TEST_F(QVStyleV1Test, ATableViewSnapsUnlessItsCallerSaysOtherwise) {
    configure();
    TableViewParamsV1 params{
        .style = TableViewStyle{.orientation = LayoutAxis::horizontal, .disableFocus = true},
        .y = 100,
        .numItems = 3,
        .itemCallback = [](int) { return make<Rect>(0, 0, 100, 50); }};
    const auto list = v1->newTableView(params);
    // Dragging 90 to the left leaves the list just short of the second item, 100 along. The wait
    // gives it time to settle there.
    drag({160, 100}, {70, 100}, 30);
    wait(500ms);
    EXPECT_EQ(list->getFocusedItem(), list->getItems().at(1));

    params.style = TableViewStyle{};
    // A style without an orientation yields a null list and no exception, so a caller has to check
    // the result.
    EXPECT_EQ(v1->newTableView(params), nullptr);
}

TEST_F(QVStyleV1Test, ANewLevelBarIsBusyForAFrameAndItsLabelGrowsToTheLeft) {
    configure();
    const LevelBarStyle style{.background = frame("red"), .fill = frame("blue"), .mask = kMask};
    const auto bar = v1->newLevelBar({.style = style, .initialPercent = 10, .maxX = 200, .x = 160});
    // The bar is still busy in the frame that made it, so the request for 60 is held: the
    // percentage stays 10 and the fill stays at 0. The fill then runs from 20, 10 percent of 200,
    // to 120, and passes 70 about halfway.
    bar->setPercentComplete(60);
    EXPECT_EQ(bar->currentPercent(), 10);
    EXPECT_EQ(bar->fill()->x(), 0);
    wait(320ms);
    EXPECT_NEAR(bar->fill()->x(), 70, 4);
    wait(320ms);
    EXPECT_EQ(bar->fill()->x(), 120);

    bar->setLevelString(1000);
    EXPECT_THAT(visibleTexts(), ElementsAre("LEVEL 1000"));
    // The right edge stays at 152.5 whatever the length of the text, so extra digits extend the
    // label to the left.
    EXPECT_NEAR(bar->levelTextLabel()->contentBounds().xMax, 160 - 7.5, 1e-6);
}

}  // namespace
}  // namespace qv::old
