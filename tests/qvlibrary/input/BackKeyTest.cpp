/*
 * Presses a simulated back key and checks who answers: the entry at the front of the list, nobody
 * while a lock or a blocker holds, or the home entry with its question about leaving. Most
 * listeners only append a letter to a shared string, so that string shows both who answered and in
 * what order. Whether the application was asked to exit is checked beside it, as a silent key must
 * not end the program.
 */
#include "engine/base/Application.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using namespace support;

class BackKeyTest : public LibraryTest {
protected:
    Action note(char name) {
        // The action keeps a pointer to the fixture and must not be called after the test has
        // ended.
        return [this, name] { answers += name; };
    }

    static bool exiting() { return require<Application>().exitRequested(); }

    std::string answers;
};

// Inserting puts an entry in front unless a position, counted from 1, is given: a, then b before
// it, then c at 2 makes the order b, c, a. The last press meets an empty list and still does not
// exit.
TEST_F(BackKeyTest, TheFirstEntryAloneAnswersAndTheKeyIsAlwaysConsumed) {
    Connection a = backKey().insertBackKeyListener(note('a'));
    Connection b = backKey().insertBackKeyListener(note('b'));
    Connection c = backKey().insertBackKeyListener(note('c'), 2);
    for (Connection* entry : {&b, &c, &a}) {
        pressBack();
        entry->disconnect();
    }
    pressBack();
    EXPECT_EQ(answers, "bca");
    EXPECT_FALSE(exiting());
}

TEST_F(BackKeyTest, ALockIsKnownByItsToken) {
    const int button = 0;
    Connection byButton = backKey().lock(&button);
    Connection byName = backKey().lock(std::string("popup"));
    EXPECT_TRUE(backKey().isLockedBy(&button));
    EXPECT_TRUE(backKey().isLockedBy(std::string("popup")));
    EXPECT_FALSE(backKey().isLockedBy(std::string("other")));
    // Each lock is released by its own connection, so the one held under "popup" keeps the key
    // locked.
    byButton.disconnect();
    EXPECT_FALSE(backKey().isLockedBy(&button));
    EXPECT_TRUE(backKey().isLocked());

    backKey().getSharedInstance().addBackKeyBlocker();
    EXPECT_TRUE(backKey().getSharedInstance().isLockedBy(std::string(BackKeyList::kBlockerToken)));
    backKey().getSharedInstance().removeBackKeyBlocker();
    EXPECT_FALSE(backKey().getSharedInstance().isLocked());
}

// One lock of two is enough to silence the key. Blockers added here silence it too without showing
// in isLocked(), and they do not add up: two are undone by a single removal.
TEST_F(BackKeyTest, AnyLockSilencesIt) {
    const Connection a = backKey().insertBackKeyListener(note('a'));
    Connection first = backKey().lock();
    Connection second = backKey().lock();
    first.disconnect();
    pressBack();
    second.disconnect();
    backKey().addBackKeyBlocker();
    backKey().addBackKeyBlocker();
    EXPECT_FALSE(backKey().isLocked());
    pressBack();
    EXPECT_EQ(answers, "");
    EXPECT_FALSE(exiting());

    backKey().removeBackKeyBlocker();
    pressBack();
    EXPECT_EQ(answers, "a");
}

TEST_F(BackKeyTest, AHandlerMayRemoveItselfAndFail) {
    Connection entry;
    entry = backKey().addBackKeyListener([&entry] {
        // Comes before the throw, as nothing after the throw would run. The second press then
        // finds no entry, which leaves exactly one fault.
        entry.disconnect();
        throw std::runtime_error("broken");
    });
    pressBack();
    pressBack();
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_FALSE(exiting());
}

// The down phase of "back" is not consumed and calls nobody, in either pass. The single "a"
// therefore comes from lifting "b" with the simulator flag set.
TEST_F(BackKeyTest, TheLetterBCountsOnTheSimulatorOnly) {
    for (const bool simulator : {false, true}) {
        require<QVDevices>().simulator = simulator;
        const Connection a = backKey().insertBackKeyListener(note('a'));
        EXPECT_FALSE(require<Keys>().key.emit({KeyEvent::Phase::down, "back"}));
        EXPECT_EQ(require<Keys>().key.emit({KeyEvent::Phase::up, "b"}), simulator);
    }
    EXPECT_EQ(answers, "a");
}

// The home entry stands behind the popup although it was added later, so the popup answers first.
TEST_F(BackKeyTest, TheHomeEntryAsksOnceAndExitsOnTheFirstButton) {
    auto& alerts = require<FakeNative>().alerts;
    Connection popup = backKey().insertBackKeyListener(note('p'));
    const Connection home = backKey().addHomeBackKeyListener();
    pressBack();
    EXPECT_EQ(answers, "p");
    popup.disconnect();

    // Button 1 is "Yes" and 2 is "No", while 0 stands for neither of them. The exiting button
    // comes last because each pass begins by checking that the one before did not exit.
    for (const int button : {0, 2, 1}) {
        EXPECT_FALSE(exiting());
        pressBack();
        // A second press while the question is open must not open another one.
        pressBack();
        ASSERT_EQ(alerts.open.size(), 1u);
        EXPECT_THAT(alerts.open.front().buttons, testing::ElementsAre("Yes", "No"));
        alerts.press(button);
        step();
    }
    EXPECT_TRUE(exiting());
}

}  // namespace
}  // namespace qv
