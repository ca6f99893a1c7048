#include <fmt/format.h>

#include "engine/display/Container.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "support/EngineTest.hpp"
#include "support/Pictures.hpp"
#include "support/Touching.hpp"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;

class TouchesTest : public EngineTest {
protected:
    /// A listener that notes each event as "name phase".
    auto noting(const std::string& name, bool handles) {
        return [=, this](const TouchEvent& event) {
            constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
            heard_.push_back(fmt::format("{} {}", name, kPhases[static_cast<int>(event.phase)]));
            return handles;
        };
    }

    Ref<Rect> pad(const std::string& name, bool handles, const Bounds& box = {0, 0, 100, 100}) {
        auto rect = make<Rect>(box);
        rect->touch.add(noting(name, handles));
        return rect;
    }

    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

TEST_F(TouchesTest, BubblesThenGoesBeneathThenToTheApplicationUntilHandled) {
    require<Touches>().touch.add(noting("app", false));
    pad("back", false);
    const auto group = make<Group>();
    group->touch.add(noting("group", false));
    const auto lower = pad("lower", false);
    group->insert(lower);
    group->insert(pad("upper", false));
    pad("beside", true, {200, 0, 300, 100});

    touchDown({50, 50});
    EXPECT_THAT(heard(), ElementsAre("upper began", "group began", "lower began", "back began",
                                     "app began"));
    lower->touch.add([](const TouchEvent&) { return true; });
    touchMove({60, 50});
    EXPECT_THAT(heard(), ElementsAre("upper moved", "group moved", "lower moved"));
    touchMove({250, 50});
    require<Stage>().overlay().insert(pad("dialog", true, {200, 0, 300, 100}));
    touchUp({250, 50});
    EXPECT_THAT(heard(), ElementsAre("beside moved", "dialog ended"));
}

TEST_F(TouchesTest, HiddenAndClippedObjectsTakeNone) {
    pad("invisible", false)->setVisible(false);
    pad("faded", false)->setAlpha(0);
    pad("flat", false)->setScale(0);
    pad("clear", false)->setFillColor(Color::grey(0, 0));
    const auto area = pad("area", false);
    area->setVisible(false);
    area->setHitTestable(true);
    make<Container>(20, 20)->insert(pad("clipped", false));
    writeStripes("mask.png", {100, 100}, {Color::grey(0), Color{}});
    const auto masked = pad("masked", false);
    masked->setMask(loadMask("mask.png", Directory::temporary));

    touchDown({40, 50});
    touchUp({60, 50});
    EXPECT_THAT(heard(), ElementsAre("area began", "clear began", "masked ended", "area ended",
                                     "clear ended"));
}

TEST_F(TouchesTest, FocusBubblesAndEndsWithTheTouchOrTheObject) {
    pad("back", true, {0, 0, 320, 480});
    const auto group = make<Group>();
    group->touch.add(noting("group", true));
    const auto button = pad("button", false);
    group->insert(button);

    touchDown({50, 50});
    require<Stage>().setFocus(*button);
    heard();
    touchUp({200, 200});
    touchDown({200, 200});
    EXPECT_THAT(heard(), ElementsAre("button ended", "group ended", "back began"));

    require<Stage>().setFocus(*button, 1);
    group->removeSelf();
    touchUp({200, 200});
    EXPECT_THAT(heard(), ElementsAre("back ended"));
}

TEST_F(TouchesTest, ASecondFingerCountsOnlyWithMultitouchAndHasItsOwnFocus) {
    const auto left = pad("left", true);
    pad("right", true, {200, 0, 300, 100});
    touchDown({50, 50}, 1);
    require<Stage>().setFocus(*left, 1);
    touchDown({250, 50}, 2);
    touchUp({250, 50}, 2);
    EXPECT_THAT(heard(), ElementsAre("left began"));

    require<Touches>().setMultitouch(true);
    touchDown({250, 50}, 2);
    touchMove({250, 50}, 1);
    require<Touches>().queueCancelAll();
    step();
    EXPECT_THAT(heard(),
                ElementsAre("right began", "left moved", "left cancelled", "right cancelled"));
}

TEST_F(TouchesTest, MovesOfOneStepAreMergedAndCarryTheirStart) {
    std::vector<TouchEvent> events;
    const auto rect = make<Rect>(0, 0, 200, 200);
    rect->touch.add([&](const TouchEvent& event) { return events.push_back(event), true; });
    auto& touches = require<Touches>();
    touches.queue(TouchPhase::moved, 7, {1, 1});
    touches.queue(TouchPhase::began, 7, {1, 2});
    touches.queue(TouchPhase::moved, 7, {3, 4});
    touches.queue(TouchPhase::moved, 7, {5, 6});
    EXPECT_TRUE(events.empty());

    step();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_THAT(events[1], testing::FieldsAre(TouchPhase::moved, 5, 6, 1, 2, 7, kStep, rect.get()));
}

TEST_F(TouchesTest, ATapIsSeparateAndGoesToWhatWasUnderTheFinger) {
    std::vector<int> taps;
    const auto button = pad("button", true);
    button->tap.add([&](const TapEvent& event) { return taps.push_back(event.numTaps), true; });
    tapAt({50, 50});
    tapAt({52, 50});
    drag({10, 10}, {90, 90});
    wait(1s);

    button->touch.add([](const TouchEvent& event) {
        if (event.isOver()) make<Rect>(0, 0, 640, 960)->tap.add([](auto&) { return true; });
        return true;
    });
    tapAt({50, 50});
    EXPECT_THAT(taps, ElementsAre(1, 2, 1));
}

TEST_F(TouchesTest, AListenerMayRemoveObjectsOrThrow) {
    pad("back", true);
    const auto doomed = pad("doomed", true);
    make<Rect>(0, 0, 200, 200)->touch.add([&](const TouchEvent& event) -> bool {
        doomed->removeSelf();
        event.target->removeSelf();
        throw std::runtime_error("broken listener");
    });
    touchDown({50, 50});
    EXPECT_THAT(heard(), ElementsAre("back began"));
    EXPECT_THAT(takeFaults(), ElementsAre(testing::HasSubstr("broken listener")));
}

}  // namespace
}  // namespace engine
