/*
 * Tests the helpers that build images, backgrounds and sprites from sheets, spread objects, filter
 * collisions and pass touches on. The fixture writes one sheet with the single frame "run02"
 * before the tests run, and sheet() asks the library for it. That frame is trimmed, drawn at 10 by
 * 20 but standing for 40 by 30, and several expected numbers follow from the larger size. The
 * collision test needs no launched library and so stands outside the fixture.
 */
#include "OwnResourcesTest.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/physics/BodyPart.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/display/Backgrounds.hpp"
#include "qvlibrary/core/display/CollisionFilter.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/core/display/Sprites.hpp"
#include "qvlibrary/core/display/TouchHandOver.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

class DisplayHelpersTest : public OwnResourcesTest {
protected:
    DisplayHelpersTest() { putSheet("ui/A-sheet", "run02"); }

    static Ref<const ImageSheet> sheet() { return newImageSheet("ui/A-sheet.png", "ui.A-sheet"); }
};

TEST_F(DisplayHelpersTest, ASheetIsSharedWhileItIsInUse) {
    auto held = sheet();
    EXPECT_EQ(sheet(), held);
    // Names that the sheet lacks are passed over: of those tried from run01 on, just run02 exists,
    // and its index is 1.
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(*held->info(), "run%02d", 1, 3), ElementsAre(1));
    const std::weak_ptr watched = held;
    held.reset();
    // The library may hold the sheet weakly at most: when the last user lets go it is freed, and a
    // later request has to load it again.
    EXPECT_TRUE(watched.expired());

    EXPECT_THAT([] { newImageSheet("ui/A-sheet.png", "ui.B-sheet"); },
                ThrowsMessage<AssertionError>(
                    StrEq("ERROR : QVUtil : newImageSheet - sheetInfo could not be created")));
    EXPECT_THAT([] { newImageSheet("ui/B-sheet.png", "ui.A-sheet"); },
                ThrowsMessage<AssertionError>(
                    StrEq("ERROR : QVUtil : newImageSheet - imageSheet could not be created")));
    // Broken JSON gives an empty result and a reported fault that names the module, where the
    // missing sheets above throw.
    putResource("ui/C-sheet.json", "{");
    EXPECT_FALSE(scaledImageSheet("ui.C-sheet"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("ui.C-sheet")));
}

TEST_F(DisplayHelpersTest, ATrimmedImageMeasuresAsUntrimmedEvenAfterAResize) {
    // Neither an unknown name nor an index past the last frame may give an image. The condition is
    // false only if both come back empty.
    EXPECT_FALSE(imageFromImageSheet(sheet(), "missing") || imageFromImageSheet(sheet(), 2));
    EXPECT_EQ(imageFromImageSheet(sheet(), 1, TrimmedImage::Measure::drawn)->size(),
              (Size{10, 20}));

    const auto image =
        std::dynamic_pointer_cast<TrimmedImage>(imageFromImageSheet(sheet(), "run02"));
    EXPECT_EQ(image->trimWidth(), 10);
    // Setting the width changes the drawn part, from 10 to 25, and warns about it. The reported
    // size stays at the untrimmed 40 by 30, so a layout built on it does not shift.
    image->setWidth(25);
    EXPECT_THAT(console, ElementsAre("WARNING: Setting width on a trimmed image."));
    EXPECT_EQ(image->trimWidth(), 25);
    EXPECT_EQ(image->size(), (Size{40, 30}));
}

TEST_F(DisplayHelpersTest, BackgroundsCoverTheScreen) {
    // The two ratios are 200 / 100 = 2 and 200 / 50 = 4, and the smaller is returned.
    EXPECT_EQ(fitProportion(200, 200, 100, 50), 2);
    // The untrimmed frame is 40 by 30, and 320 / 40 = 8 is less than 480 / 30 = 16. The larger
    // factor is needed to cover the screen both ways.
    EXPECT_EQ(bgImageFromImageSheet(sheet(), "run02")->xScale(), 16);
    // At full height the image is 640 wide, so it hangs over the 320 wide screen by 160 on each
    // side.
    EXPECT_EQ(bgImageFromImageName("ui/A-sheet.png")->contentBounds(), (Bounds{-160, 0, 480, 480}));
}

TEST_F(DisplayHelpersTest, ASpriteRemovesItselfWhenItLoops) {
    const auto sprite = newSprite(sheet(), {{.name = "run", .frames = {0, 1}, .time = 200ms}});
    addSelfRemoveToSprite(*sprite);
    sprite->play();
    // One pass of the two frames takes 200 ms: at 150 ms the sprite is still in it, at 250 ms it
    // has looped and must be gone.
    wait(150ms);
    EXPECT_TRUE(sprite->isLive());
    wait(100ms);
    EXPECT_FALSE(sprite->isLive());
}

TEST_F(DisplayHelpersTest, ObjectsAreSpreadWithEqualGaps) {
    const auto small = make<Rect>(0, 0, 40, 10);
    const auto large = make<Rect>(0, 0, 60, 30);
    // The objects take 100 of the 200, which leaves three gaps of 33.3, the outer ones included.
    // Starting at -100, the small one has its centre at -100 + 33.3 + 20 = -46.7, and the large
    // one ends up at 36.7.
    QVUtil::distributeAlongAxis({.objects = {small, large}, .segmentSize = 200});
    EXPECT_NEAR(small->x(), -140.0 / 3, 1e-9);
    EXPECT_NEAR(large->x(), 110.0 / 3, 1e-9);

    // The two zeros remove the outer gaps. Of 100, the heights 10 and 30 leave one gap of 60 in
    // the middle, so the small one spans -50 to -40 and the large one 20 to 50.
    QVUtil::distributeAlongAxis({{small, large}, QVUtil::Axis::y, 100, nullptr, 0, 0});
    EXPECT_EQ(small->y(), -45);
    EXPECT_EQ(large->y(), 35);
}

TEST(CollisionFilters, EachShapeIsACopyThatCarriesTheFilter) {
    const std::vector<engine::BodyPart> shapes{
        {.radius = 4, .filter = {.categoryBits = 2}},
        {.shape = {{0, 0}, {1, 0}, {0, 1}}, .isSensor = true}};
    const auto filtered = setCollisionFilterForShapes(engine::CollisionFilter{8, 3, -1}, shapes);
    ASSERT_EQ(filtered.size(), 2U);
    for (const auto& part : filtered) {
        EXPECT_EQ(part.filter.categoryBits, 8);
        EXPECT_EQ(part.filter.maskBits, 3);
        EXPECT_EQ(part.filter.groupIndex, -1);
    }
    EXPECT_EQ(filtered[0].radius, 4);
    EXPECT_EQ(filtered[1].shape.size(), 3U);
    EXPECT_TRUE(filtered[1].isSensor);
    // The input must stay as it was, since the same shapes may be used again with another filter.
    EXPECT_EQ(shapes[0].filter.categoryBits, 2);
}

TEST_F(DisplayHelpersTest, AStrayingTouchGoesFromTheItemToItsList) {
    struct List : Group {
        // The hand-over asks the list this question on each move, so enabling the scrolling takes
        // effect in the middle of a touch.
        bool isScrollDisabled() const { return disabled; }
        bool disabled = true;
    };
    const auto list = make<List>();
    const auto item = list->add<Rect>(0, 0, 10, 10);
    std::string log;
    const auto note = [&log](std::string who) {
        return [&log, who](const TouchEvent& event) {
            log += who + (event.phase == TouchPhase::cancelled ? " cancelled;" : ";");
            return true;
        };
    };
    list->touch.add(note("list"));
    item->touch.add(QVUtil::newTouchEventListenerForScrollListObjects(*list, note("item")));

    // While the list cannot scroll, even a move of 50 stays with the item.
    item->dispatch(TouchEvent{.phase = TouchPhase::moved, .y = 50});
    list->disabled = false;
    item->dispatch(TouchEvent{.phase = TouchPhase::moved, .y = -7.9});
    // A distance of 8 is the first that counts as scrolling, 7.9 is not. The item is told of the
    // cancellation before the list gets the touch, so the two never both hold it.
    item->dispatch(TouchEvent{.phase = TouchPhase::moved, .y = -8});
    EXPECT_EQ(log, "item;item;item cancelled;list;");
}

}  // namespace
}  // namespace qv
