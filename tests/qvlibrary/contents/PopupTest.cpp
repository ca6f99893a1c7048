/*
 * Tests how popups open, close and guard input, with a plain popup and with the notice for an
 * outdated version. Timing matters throughout: input during the opening is ignored, and a closing
 * popup stays on its stack until its transition ends. The notice is opened on a stack of its own
 * that it must take along, which the tests check by counting live nodes. Its button callbacks are
 * collected in order, and store visits are counted from the fake native popups.
 */
#include "ContentsFixture.hpp"
#include "qvlibrary/contents/blockedversion/QVContentBlockedVersion.hpp"
#include "qvlibrary/contents/popup/QVCompatibleTransition.hpp"

namespace qv {
namespace {

using namespace support;
using testing::ElementsAre;
using Button = BlockedVersionChoice;

constexpr Vec2 kUpdate{160, 258};
constexpr Vec2 kLater{160, 302};

/// A popup that the back key cannot close while it opens.
class PatientPopup : public QVPopupFrame {
public:
    explicit PatientPopup(QVContentStack& stack)
        : QVPopupFrame(stack, {}, BackKeyWhileOpening::locked) {}

private:
    Connection takeBackKey() override {
        return backKey().insertBackKeyListener([this] { finish(); });
    }
};

class PopupTest : public ContentsFixture {
protected:
    void openForcedUpdate(std::optional<bool> canClose) {
        // The new stack is not kept by the test. finishStack makes the popup responsible for
        // ending it, so a stack left behind would show up in liveNodes.
        newStartedContentStack()->pushContentAndStart(QVContentBlockedVersion::with(
            {.callback = [this](Button button) { pressed.push_back(button); },
             .finishStack = true,
             .canClose = canClose}));
    }

    std::size_t storeVisits() const { return native->popups.storePages.size(); }

    std::vector<Button> pressed;
};

TEST_F(PopupTest, TheBackKeyWaitsForTheOpeningAndTheClosingTakes350ms) {
    const auto popup = stack->pushContentAndStart(contentOf<PatientPopup>());
    wait(400ms);
    // At 400 ms the popup is still opening and ignores the key. At 600 ms the same key closes it.
    pressBack();
    EXPECT_TRUE(popup->active());
    wait(200ms);
    EXPECT_FALSE(touchGetsThrough());

    pressBack();
    wait(300ms);
    EXPECT_FALSE(stack->isEmpty());
    wait(100ms);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(PopupTest, AnOpeningCutShortLeavesNoLockAndCallsBackOnce) {
    int closes = 0;
    const auto popup = std::static_pointer_cast<PatientPopup>(
        stack->pushContentAndStart(contentOf<PatientPopup>()));
    popup->finish([&] { ++closes; });
    // The second call comes while the popup is already closing, so just one of the two callbacks
    // may run.
    popup->finish([&] { ++closes; });
    wait(1s);
    EXPECT_EQ(closes, 1);

    stack->pushContentAndStart(contentOf<PatientPopup>());
    // Popping in mid-opening skips the normal finish, so the lock on the back key has to be
    // released on this path too.
    stack->popContent();
    EXPECT_TRUE(touchGetsThrough());
    EXPECT_TRUE(backKeyGetsThrough());
}

TEST_F(PopupTest, AnOwnerWithOwnEngineControlsKeepsTheTweenUnderItsId) {
    ImprovedTransitionControls owner;
    QVCompatibleTransition::performTransition(owner, *stack,
                                              {.x = 40, .transition = easing::inQuad}, "slide");
    // inQuad covers a quarter of the way in half the time, 40 * 0.5 * 0.5 = 10, so these 15 steps
    // are half the transition. The long wait after the cancel proves that nothing moves the stack
    // any further.
    step(15);
    owner.cancelTransition("slide");
    wait(1s);
    EXPECT_NEAR(stack->x(), 10, 1e-6);
}

TEST_F(PopupTest, AnUpdateThatMayWaitClosesEveryWayAndTakesItsStackAlong) {
    const int nodes = liveNodes();
    for (const Action& close :
         {Action([] { tapAt(kLater); }), Action([] { tapAt(kUpdate); }), Action(pressBack)}) {
        openForcedUpdate(std::nullopt);
        wait(400ms);
        // This tap comes during the opening and must be ignored. Otherwise each round would visit
        // the store, and the count at the end would be 3 and not 1.
        tapAt(kUpdate);
        wait(200ms);
        close();
        // The second call finds the popup already closing and must not report again: three rounds
        // give three entries in pressed.
        close();
        wait(500ms);
        EXPECT_EQ(liveNodes(), nodes);
    }
    EXPECT_THAT(pressed, ElementsAre(Button::later, Button::update, Button::later));
    EXPECT_EQ(storeVisits(), 1u);
}

TEST_F(PopupTest, AForcedUpdateIsNeverCoveredAndOnlyTheBackKeyClosesIt) {
    openForcedUpdate(false);
    wait(600ms);
    stack->pushContentAndStart(contentOf<PatientPopup>());
    // A new popup and a raised stack both try to cover the notice. The tap that follows still
    // reaches its button, and it is one of the two store visits counted below.
    stack->toFront();
    wait(170ms);
    tapAt(kUpdate);
    stack->popContent();

    // With canClose false there is no such button, so the tap does nothing. The update button
    // opens the store but neither closes the notice nor calls back.
    tapAt(kLater);
    wait(1s);
    tapAt(kUpdate);
    EXPECT_EQ(storeVisits(), 2u);
    EXPECT_TRUE(pressed.empty());
    EXPECT_THAT(visibleTexts(), ElementsAre("This game is outdated,\n please update!", "Update"));

    pressBack();
    wait(500ms);
    EXPECT_THAT(pressed, ElementsAre(Button::later));
    EXPECT_THAT(visibleTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace qv
