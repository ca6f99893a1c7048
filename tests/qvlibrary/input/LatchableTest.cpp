/*
 * Drags pieces over latch slots in a running physics world and checks where they come to rest and
 * which callbacks ran on the way. Slots get fixed bodies, and pieces write each callback to a
 * shared log. A carry presses, moves, lifts and then waits, because a lifted piece travels to its
 * latch over several steps and takes no touches meanwhile.
 */
#include "engine/physics/Physics.hpp"
#include "qvlibrary/input/latch/QVLatchable.hpp"
#include "support/LibraryTest.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using namespace support;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using Slot = AsLatch<Rect>;

/// The board is moved off the origin, so that its coordinates are not the screen's.
class LatchableTest : public LibraryTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that it is in place for everything started there.
        config.debug = true;
        LibraryTest::SetUp();
        require<Physics>().start();
        board = make<Group>().get();
        board->setPosition(20, 30);
    }

    void TearDown() override {
        // The bodies have to go before the base class tears down. Left to the fixture's
        // destructor, they would outlive whatever is taken down there.
        bodies.clear();
        LibraryTest::TearDown();
    }

    Ref<Slot> addSlot(double x, double y, const char* type = "coin") {
        auto slot = board->add<Slot>(type, x, y, 30, 30);
        // The fixture owns the body; the returned Ref holds the slot alone.
        bodies.push_back(std::make_unique<Body>(*slot, BodyType::fixed));
        return slot;
    }

    Ref<QVLatchable> addPiece(QVLatchable::Config settings = {}) {
        const auto note = [this](const char* what) {
            return [this, what](auto&&...) { log.emplace_back(what); };
        };
        // The accepted type, the size and the four callbacks are overwritten here, so a test can
        // choose only the other settings.
        settings.latchesTo = {"coin"};
        settings.width = settings.height = 40;
        settings.onHoverLatch = note("hover");
        settings.onUnhoverLatch = note("unhover");
        settings.onLatch = note("latch");
        settings.onDidLatch = note("didLatch");
        auto piece = board->put(make<QVLatchable>(settings), 50, 50);
        piece->gameObject_start();
        // Starting the object leaves its controls off, so they are switched on separately.
        piece->setLatchControlsActive(true);
        return piece;
    }

    void carry(const QVLatchable& piece, Vec2 to) {
        touchDown(board->localToContent(piece.referencePoint()));
        touchMove(board->localToContent(to));
        // Gives the physics time to bring the piece to the finger, so that the slots there are
        // noticed before the lift.
        step(10);
        touchUp(board->localToContent(to));
        wait(500ms);
    }

    static bool restsAt(const QVLatchable& piece, Vec2 place) {
        return (piece.referencePoint() - place).length() < 0.1;
    }

    Group* board = nullptr;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::string> log;
};

// Dropped at 200, the piece is 10 from the slot at 190 and 20 from the one at 220. It touches
// both, hence two hovers, and takes the nearer.
TEST_F(LatchableTest, ItGoesToTheNearestFreeLatchInReach) {
    const auto near = addSlot(190, 200);
    const auto far = addSlot(220, 200);
    const auto piece = addPiece({.offsetX = 7});
    carry(*piece, {200, 200});
    EXPECT_TRUE(restsAt(*piece, near->position()));
    EXPECT_THAT(log, ElementsAre("hover", "hover", "latch", "didLatch"));

    // A full latch is passed over, so the second piece goes to the farther slot, and
    // cleanLatches() leaves just that one in its list.
    near->latchFull = true;
    const auto second = addPiece();
    carry(*second, {200, 200});
    EXPECT_TRUE(restsAt(*second, far->position()));
    EXPECT_EQ(second->currentLatch(), far);
    second->cleanLatches();
    EXPECT_THAT(second->latches(), ElementsAre(far));
}

TEST_F(LatchableTest, WithNoLatchInReachItGoesBackOrStays) {
    const auto home = addSlot(200, 50);
    // Of a type that the piece does not latch to: it is hovered, but it neither enters the list of
    // latches nor draws the piece.
    addSlot(200, 300, "star");
    const auto piece = addPiece();
    carry(*piece, {190, 300});
    EXPECT_TRUE(restsAt(*piece, {190, 300}));
    EXPECT_THAT(log, ElementsAre("hover"));
    EXPECT_THAT(piece->latches(), IsEmpty());

    // Dropped close to the coin slot, the piece latches there. Carried away to an empty place, it
    // then returns to that slot, until the slot is removed and the piece stays where it is
    // dropped.
    carry(*piece, {190, 60});
    carry(*piece, {100, 400});
    EXPECT_TRUE(restsAt(*piece, home->position()));

    home->removeSelf();
    carry(*piece, {100, 400});
    EXPECT_TRUE(restsAt(*piece, {100, 400}));
}

TEST_F(LatchableTest, ALatchThatItHasLeftDoesNotDrawItBack) {
    const auto first = addSlot(200, 50);
    const auto second = addSlot(200, 300);
    const auto piece = addPiece();
    piece->latchTo(first);
    // The travel has to end first, as the piece cannot be picked up during it.
    wait(500ms);
    carry(*piece, second->position());
    carry(*piece, {50, 400});
    EXPECT_TRUE(restsAt(*piece, second->position()));
}

TEST_F(LatchableTest, ATravelShutsOutTouchesUntilItGivesUpWaiting) {
    const auto piece =
        addPiece({.jointConfigurer = [](TouchJoint& joint) { joint.setMaximumForce(30); }});
    piece->latchTo(addSlot(250, 400));
    touchDown(piece->localToContent());
    EXPECT_FALSE(piece->isFocused());
    touchUp({});
    step(8);
    EXPECT_THAT(log, ElementsAre("latch"));
    step(4);
    EXPECT_THAT(log, ElementsAre("latch", "didLatch"));
    touchDown(piece->localToContent());
    EXPECT_EQ(piece->isFocused(), 1);
}

// A null target is allowed: both callbacks still run, and the latch set before is no longer
// preferred.
TEST_F(LatchableTest, ATravelToNothingEndsInTheNextStep) {
    const auto piece = addPiece({.customBuilder = nullptr});
    piece->setCurrentLatch(addSlot(200, 200));
    piece->latchTo(nullptr);
    step();
    EXPECT_THAT(log, ElementsAre("latch", "didLatch"));
    EXPECT_FALSE(piece->getPreferredLatch());
}

TEST_F(LatchableTest, StoppingOrTurningOffLetsGoOfTheFinger) {
    const auto piece = addPiece();
    for (const Action& letGo : {Action([&] { piece->setLatchControlsActive(false); }),
                                Action([&] { piece->gameObject_stop(); })}) {
        // Turns the controls on again after the first pass has switched them off.
        piece->setLatchControlsActive(true);
        touchDown(piece->localToContent());
        letGo();
        touchMove({200, 200});
        touchUp({200, 200});
        EXPECT_TRUE(restsAt(*piece, {50, 50}));
    }
}

// The flag turns the controls on for that start alone; after a stop, a plain start leaves them
// off.
TEST_F(LatchableTest, TheOlderStartTurnsTheControlsOnWithAWarning) {
    const auto piece = make<QVLatchable>(QVLatchable::Config{});
    piece->gameObject_start(true);
    EXPECT_TRUE(piece->latchControlsActive());
    EXPECT_THAT(console, Contains(HasSubstr("QVLatchable : WARNING : DEPRECATED")));
    piece->gameObject_stop();
    piece->gameObject_start();
    EXPECT_FALSE(piece->latchControlsActive());
}

}  // namespace
}  // namespace qv
