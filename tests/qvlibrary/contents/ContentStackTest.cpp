/*
 * Checks the content stack: indexes, insertion, closing in various ways, the default content and
 * the loading content. Probe contents carry a letter, so order() shows the stack from bottom to
 * top as a word and the string of stops shows who was stopped and when. Touch and back key checks
 * tell whether a closed content has left a lock behind.
 */
#include "ContentsFixture.hpp"
#include "engine/time/Tweens.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {
namespace {

using namespace support;
using testing::ElementsAre;

struct ProbeParams {
    char name = '?';
};

constexpr Route<ProbeParams> kProbe{"Screens.Probe.ContentProbe"};
const Signal<> kClose{"close"};

/// A modal content that closes with a tween on a touch, the back key or a signal.
class Probe : public QVContent {
public:
    // The string belongs to the fixture and must outlive the content, which adds its letter when
    // it stops.
    Probe(QVContentStack& stack, const ProbeParams& params, std::string* stops)
        : QVContent(stack), name(params.name), stops_(*stops) {
        lockScreenBeneath();
        add<Rect>(160, 240, 50, 50)->touch.add([this](const TouchEvent&) {
            popOrStopSelf();
            // Reads a member after the content has closed itself, so the object has to survive its
            // own touch handler.
            return name != 0;
        });
    }

    void finish() {
        deactivate();
        // Held until the tween ends; the close function below releases it.
        lockStack();
        const auto close = [this] {
            popOrStopSelf();
            unlockStack();
        };
        // The same function serves both endings. Without onCancel, a cancelled tween would leave
        // the content open and the stack locked.
        transitionTo(*this, {.alpha = 0, .onComplete = close, .onCancel = close});
    }

    const char name;

private:
    void onStart() override {
        answerBackKey([this] { finish(); });
        listenWhileActive(kClose, [this] { finish(); });
        // Does nothing and repeats forever, so stopping the content has to end it.
        startTimer(
            10ms, [] {}, Repeat::forever);
    }

    void onStop() override { stops_ += name; }

    std::string& stops_;
};

class ContentStackTest : public ContentsFixture {
protected:
    void SetUp() override {
        ContentsFixture::SetUp();
        defineContent<Probe>(kProbe, &stops);
    }

    void push(std::string_view names) {
        for (const char name : names) {
            stack->pushContentAndStart(kProbe, {.name = name});
        }
    }

    // The index must exist and hold a Probe; another kind of content makes the cast throw.
    Probe& at(int index) const { return dynamic_cast<Probe&>(*stack->peekContent(index)); }

    std::string order() const {
        std::string names;
        for (int index = 1; index <= stack->getAmountContents(); ++index) {
            names += at(index).name;
        }
        return names;
    }

    std::string stops;
};

TEST_F(ContentStackTest, IndexesCountFromEitherEnd) {
    push("ABC");
    // Positive indexes count from the bottom, negative ones from the top, and 0 is the top like
    // -1.
    for (const auto& [index, name] : {std::pair{0, 'C'}, {-1, 'C'}, {-3, 'A'}, {2, 'B'}}) {
        EXPECT_EQ(at(index).name, name) << index;
    }
    EXPECT_FALSE(stack->peekContent(-4));
    EXPECT_FALSE(stack->peekContent(4));

    // Traced from "ABC": D at -1 goes just beneath the top, "ABDC"; E at 1 goes to the bottom,
    // "EABDC"; F goes under the third, which is B, "EAFBDC". Pushing at an index does not start
    // the content.
    EXPECT_FALSE(stack->pushContentAtIndex(-1, kProbe.with({'D'}))->active());
    stack->pushContentAtIndex(1, kProbe.with({'E'}));
    EXPECT_TRUE(stack->pushUnderContentAndStart(at(3), kProbe.with({'F'}))->active());
    EXPECT_EQ(order(), "EAFBDC");

    const auto popped = stack->popContentAtIndex(-3);
    EXPECT_EQ(order(), "EAFDC");
    EXPECT_FALSE(popped->currentContentStack());
    // The popped content is in no stack any more, so there is nothing to push under.
    EXPECT_FALSE(stack->pushUnderContent(*popped, kProbe));
}

TEST_F(ContentStackTest, PoppingNothingWarnsOrThrows) {
    EXPECT_FALSE(stack->popContent());
    EXPECT_THAT(console, testing::Contains(testing::HasSubstr("on an empty contentStack")));
    push("ABC");
    // Unlike in peekContent, 0 is not the top here: with three contents it resolves to 4, one past
    // the end, and throws without changing the stack.
    EXPECT_THAT([&] { stack->popContentAtIndex(0); },
                testing::ThrowsMessage<AssertionError>(testing::EndsWith("at index 4 .")));
    EXPECT_EQ(order(), "ABC");
}

TEST_F(ContentStackTest, AContentClosedBeneathAnotherLeavesWithIt) {
    push("ABCDE");
    // B and C stop at once but keep their places beneath the others, which is why C is still at
    // index 3 afterwards. Popping E uncovers D, which is still open, so nothing more leaves.
    // Closing D then takes C and B along, down to A.
    at(2).popOrStopSelf();
    at(3).popOrStopSelf();
    stack->popContent();
    EXPECT_EQ(order(), "ABCD");

    const auto top = stack->peekContent();
    EXPECT_EQ(stack->popOrStopContent(*top), top);
    EXPECT_EQ(order(), "A");
    EXPECT_EQ(stops, "BCED");
}

TEST_F(ContentStackTest, EveryWayOfClosingRemovesItOnceAndLeavesNothing) {
    // Lets the tween end while another content lies on top. That one is never started, so it adds
    // no letter, and popping it takes the closed one along.
    const auto fromBeneath = [this] {
        at(-1).finish();
        stack->pushContent(kProbe);
        wait(600ms);
        stack->popContent();
    };
    const std::pair<const char*, Action> ways[]{
        {"own handler",
         [] {
             tapAt({160, 240});
         }},
        {"back key", pressBack},
        {"signal", [] { sharedBus().notify(kClose); }},
        {"from beneath", fromBeneath},
        {"cancelled tween", [this] { at(-1).finish(), at(-1).cancelAllTransitions(); }},
        {"pop that cancels the tween", [this] { at(-1).finish(), stack->popContent(); }},
        {"stop that cancels the tween", [this] { at(-1).finish(), at(-1).gameObject_stop(); }},
    };
    // Stays at the bottom through all ways, so the count of nodes taken next is what each way must
    // return to.
    const auto ground = stack->pushContent(contentOf<QVContent>());
    const Census before = *Runtime::current().census();
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        push("A");
        close();
        wait(600ms);
        // Expects exactly one stop and empties the string for the next way.
        EXPECT_EQ(std::exchange(stops, {}), "A");
        EXPECT_EQ(stack->peekContent(), ground);
        EXPECT_EQ(liveNodes(), before.nodes);
        EXPECT_EQ(require<Tweens>().liveCount(), 0);
        EXPECT_TRUE(touchGetsThrough());
        EXPECT_TRUE(backKeyGetsThrough());
    }
}

TEST_F(ContentStackTest, StoppingTheStackRunsItsHookThenStopsFromTheTopDown) {
    stack =
        make<QVContentStack>(QVContentStack::Config{{.onStop = [this] { stops += '!'; }}}).get();
    stack->gameObject_start();
    push("ABC");
    // B is stopped beneath C and C is in the middle of its tween when the whole stack stops. The
    // hook runs first, then C and A stop, and B is not stopped twice: "B!CA".
    at(2).popOrStopSelf();
    at(3).finish();
    stack->gameObject_stop();
    EXPECT_EQ(stops, "B!CA");
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(stack->contentBounds(), isBox({-8, -8, 328, 488}));
}

TEST_F(ContentStackTest, AnUnknownRouteOpensTheDefaultContentWhichATouchCloses) {
    stack->pushContent(kProbe);
    const auto content = stack->pushContentAndStart(Route<>{"Screens.Missing"});
    EXPECT_EQ(stack->getPathOfContent(*content), "qvlibrary.QVDefaultContent");
    EXPECT_THAT(stack->moduleNames(), ElementsAre("ContentProbe", "QVDefaultContent"));
    // Removes the probe beneath, leaving the default content alone.
    stack->popContentAtIndex(1);

    wait(200ms);
    // Comes too early: 400 ms later the content is still active, and a second touch is needed to
    // close it.
    tapAt({160, 240});
    wait(400ms);
    EXPECT_TRUE(content->active());
    tapAt({160, 240});
    // Touches stay blocked until the closing has finished.
    EXPECT_FALSE(touchGetsThrough());
    wait(600ms);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(ContentStackTest, ALoadingPushOpensItsTargetAfterTheLoadingContentHasLeft) {
    // Empty until the callback has run, so a callback that did not come differs from one that saw
    // 0 contents.
    std::optional<int> contentsAtCallback;
    stack->pushContentAndStartWithConfigurableLoading(
        {.callback = [&] { contentsAtCallback = stack->getAmountContents(); }}, kProbe);
    EXPECT_FALSE(touchGetsThrough());
    wait(4900ms);
    EXPECT_THAT(stack->moduleNames(), ElementsAre("QVContentLoading"));
    wait(100ms);
    // The callback runs between the two contents: the loading one has left after 5 s, and the
    // target is not on the stack yet.
    EXPECT_EQ(contentsAtCallback, 0);
    EXPECT_THAT(stack->moduleNames(), ElementsAre("ContentProbe"));
    EXPECT_TRUE(at(1).active());
}

TEST_F(ContentStackTest, TheSimulatorSkipsTheLoadingContent) {
    require<QVDevices>().simulator = true;
    stack->pushContentAndStartWithLoading(kProbe.with({'A'}));
    // No loading content appears, but the target still opens one step later and not within the
    // call.
    EXPECT_TRUE(stack->isEmpty());
    step();
    EXPECT_EQ(order(), "A");
}

}  // namespace
}  // namespace qv
