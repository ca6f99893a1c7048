/*
 * Checks four kinds of scenery that add and remove their pictures as they move: a stage fed from a
 * buffer of records, a grid of cells, a parallax of grid layers and a strip that runs in one
 * direction. The helpers make squares of known size, and xsOf lists their positions in child
 * order, which shows both where the pictures lie and in what order they were inserted. The
 * expected numbers rest on a screen of 320 by 480. The four fixtures are the same class under
 * different names, so that the results are grouped by subject.
 */
#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/scenery/QVMovingBackground.hpp"
#include "qvlibrary/widgets/scenery/QVParallax.hpp"

namespace qv {
namespace {

using testing::IsEmpty;

using StageTest = StyleTest;
using GridTest = StyleTest;
using ParallaxTest = StyleTest;
using MovingBackgroundTest = StyleTest;

StageItemParams squareAt(double x, StageItemParams params = {}) {
    params.triggerX = x;
    params.triggerWidth = 20;
    // The square takes its position from the record it is handed, and its centre, not its edge, is
    // at triggerX.
    params.newItem = [](const StageItemParams& own) { return make<Rect>(own.triggerX, 0, 20, 20); };
    return params;
}

GridImage tile(double width, double height) {
    return {ImageStyle{.builder = [=] { return make<Rect>(0, 0, width, height); }}};
}

std::vector<double> xsOf(const std::vector<Ref<DisplayObject>>& objects) {
    std::vector<double> xs;
    xs.reserve(objects.size());
    for (const auto& object : objects) {
        xs.push_back(object->x());
    }
    return xs;
}

TEST_F(StageTest, AnUpdateRemovesThenRefillsThenInsertsAndTellsTheGroupBeforeEverybody) {
    const auto group = make<StageGroup>();
    std::vector<std::string> log;
    group->stage.add([&](const StageEvent& event) {
        constexpr const char* kPhases[] = {"add", "remove", "didRemove", "lowBuffer"};
        // The names must keep the order of the phases, because the phase's number is the index.
        log.emplace_back(kPhases[static_cast<int>(event.phase)]);
    });
    double next = 160;
    // Each call hands out one record, at 160, 360, 560 and so on. The initial fill asks until two
    // are waiting, while the later update asks once.
    QVStage stage(*group, {.minimumBufferSize = 2, .addNewItemParamsToBuffer = [&](QVStage& low) {
                               low.addParamsToBuffer(squareAt(std::exchange(next, next + 200)));
                           }});
    stage.init();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("lowBuffer", "lowBuffer", "add", "add"));
    // Insertion begins with the newest record in the buffer, so 360 stands before 160.
    EXPECT_THAT(xsOf(stage.items()), ElementsAre(360, 160));

    // It appends to the newest log entry, so the text comes out right only if the group's own
    // listener has already run.
    const auto all = sharedBus().listen(kStageSignal, [&] { log.back() += " heard"; });
    // The square at 160 now lies at -41 on the screen and goes, and the new one at 560 comes in at
    // 359.
    group->setX(-201);
    stage.update();
    EXPECT_THAT(log,
                ElementsAre("remove heard", "didRemove heard", "lowBuffer heard", "add heard"));
    EXPECT_THAT(xsOf(group->children()), ElementsAre(360, 560));
    EXPECT_EQ(stage.firstItem()->x(), 360);
    EXPECT_EQ(stage.getStageOffset(), (Vec2{201, 0}));
}

TEST_F(StageTest, ARecordWaitsItsTicksAndIsDroppedOnlyIfRemovableAndOutsideBothFrames) {
    const auto group = make<Group>();
    // The exit frame is stretched to 600 while the insert frame stays smaller. The record at 500
    // is therefore between the two: not inserted, but kept even though it is removable.
    QVStage stage(*group, {.stageExitOffsetRight = 600});
    stage.addParamsToBuffer(squareAt(100, {.triggerTick = 3}));
    stage.addParamsToBuffer(squareAt(500, {.isRemovable = true}));
    stage.addParamsToBuffer(squareAt(900, {.isRemovable = true}));
    stage.addParamsToBuffer(squareAt(900));
    stage.update(5);
    stage.update(7);
    // Only the removable record at 900 is gone. The one at 100 is still waiting, which shows that
    // ticks count updates and not the 5 and 7 passed in.
    EXPECT_THAT(stage.itemParamsBuffer(), SizeIs(3));
    stage.update();
    EXPECT_THAT(xsOf(stage.items()), ElementsAre(100));
}

TEST_F(StageTest, ListenersMayEmptyTheStageInTheMiddleOfAnUpdate) {
    const auto group = make<StageGroup>();
    int finishes = 0;
    QVStage stage(*group, {.onFinish = [&](QVStage&) { ++finishes; }});
    int removals = 0;
    group->stage.add([&](const StageEvent& event) {
        if (event.phase == StageEvent::Phase::didRemove) ++removals;
        // The stage is finished from inside its own insertion, so the update has to carry on over
        // lists that were emptied under it.
        if (event.phase == StageEvent::Phase::add && event.item->x() == 20) event.target->finish();
    });
    stage.addItemToStage(squareAt(10));
    // Marking the same item twice must not upset the removal.
    stage.removeItemOnUpdate(stage.lastItem());
    stage.removeItemOnUpdate(stage.lastItem());
    stage.addParamsToBuffer(squareAt(20));
    stage.addParamsToBuffer(squareAt(30));
    stage.update();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(removals, 2);
    EXPECT_THAT(group->children(), IsEmpty());
}

TEST_F(StageTest, ANewConfigurationKeepsTheKeysItLeavesOutAndPositionsCountFromTheNewest) {
    const auto group = make<Group>();
    QVStage stage(*group, {.shouldAddItemOnUpdate = false, .stageOffsetRight = 250});
    int finishes = 0;
    stage.configuration().onFinish = [&](QVStage&) { ++finishes; };
    stage.addParamsToBuffer(squareAt(100));
    // Only the left offset is given: the right one, the flag and the callback set above stay, but
    // the records already in the buffer are thrown away.
    stage.setConfiguration({.stageOffsetLeft = 50});
    EXPECT_THAT(stage.itemParamsBuffer(), IsEmpty());
    EXPECT_FALSE(stage.configuration().shouldAddItemOnUpdate);
    EXPECT_EQ(stage.getInsertFrameAbsolute().xMin, 50);
    EXPECT_EQ(stage.getInsertFrameAbsolute().xMax, 250);

    for (const double x : {100, 120, 140}) {
        stage.addParamsToBuffer(squareAt(x));
    }
    // Position 1 is the newest record, 140. With that gone, 120 is position 1 and 100 is position
    // 2, so the next line drops 100; position 0 names no record and changes nothing.
    stage.addItemFromBuffer(1);
    stage.removeParamsFromBuffer(2);
    stage.removeParamsFromBuffer(0);
    EXPECT_THAT(xsOf(stage.items()), ElementsAre(140));
    ASSERT_THAT(stage.itemParamsBuffer(), SizeIs(1));
    EXPECT_EQ(stage.itemParamsBuffer()[0]->triggerX, 120);
    stage.finish();
    EXPECT_EQ(finishes, 1);
}

TEST_F(GridTest, KeepsTheScreenCoveredAsItsGroupMovesAndOneUpdateAfterAJump) {
    const auto group = make<Group>();
    QVGridController grid(*group,
                          {.images = {{tile(200, 480)}}, .width = 200, .loops = {true, false}});
    EXPECT_THAT(xsOf(group->children()), ElementsAre(100, 300));
    for (int move = 0; move < 30; ++move) {
        group->translate(37, 0);
        grid.update();
        EXPECT_LE(group->contentBounds().xMin, 0);
        EXPECT_GE(group->contentBounds().xMax, 320);
        // With cells of 200, a screen of 320 touches three columns at most, for example those
        // starting at -163, 37 and 237.
        EXPECT_LE(group->numChildren(), 3);
    }
    group->setX(-5010);
    grid.update();
    grid.update();
    // Cells are centred on 100 plus multiples of 200. With the group at -5010 these two cover -10
    // to 390 of the screen.
    EXPECT_THAT(xsOf(group->children()), ElementsAre(5100, 5300));
}

TEST_F(GridTest, ImagesRepeatOnlyOnALoopingAxis) {
    const auto group = make<Group>();
    std::vector<GridCell> asked;
    const QVGridController grid(
        *group, {.width = 160,
                 .loops = {true, false},
                 .getImageForCoordinates =
                     [&](QVGridController&, GridCell index) {
                         asked.push_back(index);
                         return GridImage{.image = tile(10, 10).image, .offsetX = 5};
                     },
                 .getGridDimensions =
                     [] {
                         return GridDimensions{3, 1};
                     },
                 .getZIndexForItem = [](auto&, auto&, GridCell) { return 1; }});
    EXPECT_THAT(asked, ElementsAre(GridCell{1, 1}, GridCell{2, 1}));
    // The centres of cells 160 wide are 80 and 240, and offsetX adds 5 to each.
    EXPECT_THAT(xsOf(group->children()), ElementsAre(245, 85));
    // Columns count from 1 and wrap around 3 in both directions: 0 is the one before 1, so 3; 4 is
    // 1 again; and -4 is 2.
    for (const auto& [column, image] : {std::pair{0, 3}, {4, 1}, {-4, 2}}) {
        EXPECT_EQ(grid.imageIndexForIndex({column, 1}), (GridCell{image, 1}));
    }
    EXPECT_EQ(grid.imageIndexForIndex({1, 2}), std::nullopt);
    EXPECT_THAT(QVGridController(*group, {.images = {{}}}).itemParamsBuffer(), IsEmpty());
}

TEST_F(GridTest, AnEmptyCellIsOccupiedByNothingUntilItLeaves) {
    const auto group = make<Group>();
    QVGridController grid(*group, {.images = {{GridImage{}}}, .loops = false});
    step();
    // The two positions lie on either side of the screen's width of 320: at -300 part of the cell
    // is still on the screen, at -321 none is.
    group->setX(-300);
    grid.update();
    EXPECT_TRUE(grid.getOccupiedForColumnRow({1, 1}));
    EXPECT_THAT(group->children(), IsEmpty());
    group->setX(-321);
    grid.update();
    EXPECT_FALSE(grid.getOccupiedForColumnRow({1, 1}));
}

TEST_F(ParallaxTest, EachLayerFollowsItsShareOfEveryMove) {
    const GridParams grid{.images = {{tile(320, 480)}}};
    // The second layer takes half of each horizontal move and no vertical one; the third stands at
    // 0, 7 with a factor of 0 and stays there.
    const auto parallax =
        newParallax({.style = ParallaxStyle{.layers = {{.grid = grid},
                                                       {.grid = grid, .velocityFactor = {0.5, 0}},
                                                       {grid, 0, 7, 0, 3}},
                                            .velocity = 2}});
    const auto onScreen = [&] {
        std::vector<Vec2> origins;
        for (const auto& layer : parallax->children()) {
            origins.push_back(layer->localToContent());
        }
        return origins;
    };
    parallax->move(20, 10);
    // Children come in drawing order, not in the order of the style: the second layer, the first,
    // then the third.
    EXPECT_THAT(onScreen(), ElementsAre(Vec2{10, 0}, Vec2{20, 10}, Vec2{0, 7}));
    parallax->setPosition(100, 100);
    // The change of position adds to the earlier move: 20 + 100 = 120 in full and 10 + 50 = 60 at
    // half.
    EXPECT_THAT(onScreen(), ElementsAre(Vec2{60, 0}, Vec2{120, 110}, Vec2{0, 7}));

    parallax->start();
    // A second start must not double the speed: ten steps of 2 take 20 off the full layer and 10
    // off the half one.
    parallax->start();
    step(10);
    parallax->stop();
    step(10);
    EXPECT_THAT(onScreen(), ElementsAre(Vec2{50, 0}, Vec2{100, 110}, Vec2{0, 7}));

    parallax->loadPosition(0, 0);
    // Loading a position only empties the layers; the next move, even one of zero, fills them
    // again.
    EXPECT_THAT(parallax->layers()[0].controller->items(), IsEmpty());
    parallax->move(0, 0);
    EXPECT_THAT(parallax->layers()[0].controller->items(), SizeIs(1));
    EXPECT_THAT(refusal([] { newParallax(); }), HasSubstr("Style ID"));
}

MovingImage block(double side, MovingImage::Offset gap = 0) {
    return {.newImage = [side](const auto&) { return make<Rect>(0, 0, side, side); },
            .offsetX = gap};
}

TEST_F(MovingBackgroundTest, CoversTheScreenAtEveryStepWhicheverWayAndHoweverFastItRuns) {
    for (const Vec2 sense : {Vec2{1, 0}, Vec2{0, -3}}) {
        const auto strip = make<QVMovingBackground>(
            QVMovingBackground::Params{{block(100), block(150), block(60)}, sense});
        const LayoutAxis axis = sense.x != 0 ? LayoutAxis::horizontal : LayoutAxis::vertical;
        // A velocity of 900 leaps over the whole screen and over the 310 that one round of
        // pictures measures, so a single move may have to replace everything.
        for (const double velocity : {2, 0, -31, 900}) {
            for (int move = 0; move < 20; ++move) {
                strip->moveBackground(velocity);
                EXPECT_LE(nearEdge(axis, strip->contentBounds()), 0);
                EXPECT_GE(farEdge(axis, strip->contentBounds()), along(axis, Size{320, 480}));
                EXPECT_LE(strip->numChildren(), 7);
            }
        }
    }
}

TEST_F(MovingBackgroundTest, PicturesKeepTheirOrderAndTheGapsThatTheyAskFor) {
    const auto strip = make<QVMovingBackground>(
        QVMovingBackground::Params{{block(200, 10), block(100), block(60)}, {1, 0}, -50});
    // The strip is laid from the right edge leftwards: 200 wide from 120 to 320, the gap of 10,
    // 100 wide from 10 to 110, then 60 and 200 without a gap.
    EXPECT_THAT(xsOf(strip->children()), ElementsAre(220, 60, -20, -150));
    strip->moveBackground();
    // Moving by -50 pushes two pictures off the left, and the strip grows on the right, where the
    // order runs backwards: 60 before 200, then 100. The gap belongs to the picture already
    // standing there, so 60 starts at 270 + 10 = 280.
    EXPECT_THAT(xsOf(strip->children()), ElementsAre(170, 10, 310, 390));
    EXPECT_EQ(strip->child(2)->width(), 60);

    const auto spread =
        make<QVMovingBackground>(QVMovingBackground::Params{{block(100, {10, 20})}, {1, 0}});
    const auto xs = xsOf(spread->children());
    // Distances between centres are 100 plus a gap from 10 to 20, hence 115 give or take 5, and
    // the gap is drawn anew for each picture.
    EXPECT_NEAR(xs[0] - xs[1], 115, 5);
    EXPECT_NE(xs[0] - xs[1], xs[1] - xs[2]);
}

TEST_F(MovingBackgroundTest, RefusesWhatCannotMakeAStrip) {
    const std::pair<QVMovingBackground::Params, const char*> cases[] = {
        {{{}, {1, 0}}, "list of images is empty"},
        {{{block(9)}, {1, 1}}, "Sense must be either vertical or horizontal"},
        {{{block(9)}, {0, 0}}, "Sense must be either vertical or horizontal"},
        {{{MovingImage{.file = "icon.png"}}, {1, 0}}, "Images info not provided correctly"},
        {{{block(9, -9)}, {1, 0}}, "must leave its pictures apart"}};
    for (const auto& refused : cases) {
        EXPECT_THAT(refusal([&] { make<QVMovingBackground>(refused.first); }),
                    EndsWith(refused.second));
    }
}

}  // namespace
}  // namespace qv
