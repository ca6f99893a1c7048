/*
 * Posts signals on a notification bus and compares the order in which listeners were heard. A
 * signal has a path that "/" makes longer, and a post goes down that path from its shortest
 * prefix, calling the newest listener first at each level. A callback given to add() stays, while
 * listen() returns a handle that can withdraw it. Callbacks made by note() append to heard, which
 * take() empties between posts.
 */
#include "qvlibrary/core/QVNotification.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Signal<> kCredits{"QVCredits"};
const Signal<std::string, int> kChanged{"QVCredits", "creditsChanged"};

class QVNotificationTest : public support::LibraryTest {
protected:
    Action note(std::string text) {
        return [this, text] { heard.push_back(text); };
    }

    std::vector<std::string> take() { return std::exchange(heard, {}); }

    QVNotification bus;
    std::vector<std::string> heard;
};

TEST_F(QVNotificationTest, CallsShorterPathsFirstAndTheNewestListenerFirst) {
    bus.add(kChanged / "coins", [&](const std::string& name, int value) {
        heard.push_back(fmt::format("{}={}", name, value));
    });
    bus.add(kCredits, note("old"));
    bus.add(kCredits, note("new"));
    bus.add(kChanged / "energy", note("energy"));

    bus.notify(kChanged / "coins", "coins", 7);
    EXPECT_THAT(take(), ElementsAre("new", "old", "coins=7"));
    bus.notify(kCredits);
    EXPECT_THAT(take(), ElementsAre("new", "old"));
    sharedBus().notify(kCredits);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(QVNotificationTest, AListenerOfOtherTypesIsNotCalledAndReportedOnce) {
    bus.add(Signal<double>("5"), [&](double) { heard.emplace_back("double"); });
    bus.add(Signal<int>("5"), [&](int) { heard.emplace_back("int"); });
    const Connection family = bus.listen(Signal<std::string>("5"), note("family"));
    // The number 5 and the text "5" name the same path, so this post meets the three listeners
    // above. The one for double is passed over, but the one declared for strings is called, since
    // its callback takes no arguments.
    bus.signal(Signal<int>(5))(1);
    bus.notify(Signal<int>{"5", "x"}, 2);
    EXPECT_THAT(heard, ElementsAre("family", "int", "family", "int"));
    EXPECT_THAT(takeFaults(), ElementsAre("QVNotification: a listener of '5' takes other "
                                          "arguments than '5' carries, and is not called"));
}

TEST_F(QVNotificationTest, AQueryGathersTheAnswersThatAreGiven) {
    const Query<bool, int> isEven{"isEven"};
    EXPECT_THAT(bus.notify(isEven, 3), IsEmpty());
    bus.add(isEven, [](int) { return true; });
    bus.add(isEven, [](int) { return std::optional<bool>(); });
    bus.add(isEven, [](int number) { return number % 2 == 0; });
    // Newest first: 3 % 2 == 0 gives false, the empty optional leaves no entry, and the oldest
    // gives true.
    EXPECT_THAT(bus.notify(isEven, 3), ElementsAre(false, true));
}

TEST_F(QVNotificationTest, ListenersMayComeAndGoDuringAPost) {
    bus.add(kCredits, note("first"));
    Connection victim = bus.listen(kCredits, note("victim"));
    Connection meddler;
    // Runs first as the newest. What it adds on the path being called is left out of this post,
    // while the longer path is reached later and its new listener is heard.
    meddler = bus.listen(kCredits, [&] {
        meddler.disconnect();
        victim.disconnect();
        bus.add(kCredits, note("same path"));
        bus.add(kChanged, note("longer path"));
    });
    bus.notify(kChanged, "coins", 1);
    EXPECT_THAT(take(), ElementsAre("first", "longer path"));
}

// Global because a plain function pointer cannot capture anything; it outlives the fixture, so the
// test sets it to 0 first.
int plainCalls = 0;
void countPlainCall() {
    ++plainCalls;
}

TEST_F(QVNotificationTest, OneFunctionAddedTwiceIsCalledOnceAndTwoHandlesTwice) {
    plainCalls = 0;
    bus.add(kCredits, &countPlainCall);
    bus.add(kCredits, &countPlainCall);
    const auto stateless = [] { ++plainCalls; };
    bus.add(kCredits, stateless);
    bus.add(kCredits, stateless);
    bus.notify(kCredits);
    // One call for the function and one for the captureless lambda, though both were added twice.
    EXPECT_EQ(plainCalls, 2);

    const Connection first = bus.listen(kCredits, note("listened"));
    const Connection second = bus.listen(kCredits, note("listened"));
    bus.notify(kCredits);
    EXPECT_THAT(take(), ElementsAre("listened", "listened"));
}

TEST_F(QVNotificationTest, TheLastListenerTakesThePlaceOfOneThatLeaves) {
    const Connection a = bus.listen(kCredits, note("a"));
    Connection b = bus.listen(kCredits, note("b"));
    const Connection c = bus.listen(kCredits, note("c"));
    const Connection d = bus.listen(kCredits, note("d"));
    b.disconnect();
    bus.notify(kCredits);
    // Removing b puts d in its place, giving a, d, c, which is then called from the back.
    EXPECT_THAT(take(), ElementsAre("c", "d", "a"));
}

TEST_F(QVNotificationTest, DeregisterAllTakesLongerPathsAndLeavesHandlesHarmless) {
    Connection stale = bus.listen(kChanged / "coins", note("stale"));
    bus.deregisterAll(kCredits);
    const Connection fresh = bus.listen(kChanged / "coins", note("fresh"));
    // This handle's listener went with deregisterAll(), so it must not take away the fresh one on
    // the same path.
    stale.disconnect();
    bus.notify(kChanged / "coins", "coins", 1);
    EXPECT_THAT(heard, ElementsAre("fresh"));
}

TEST_F(QVNotificationTest, ABusMayBeDestroyedByItsOwnListener) {
    auto own = std::make_unique<QVNotification>();
    const Connection later = own->listen(kCredits, note("later"));
    // As the newest it runs first and deletes the bus in the middle of notify(); both handles then
    // outlive the bus.
    const Connection destroyer = own->listen(kCredits, [&] { own.reset(); });
    own->notify(kChanged, "coins", 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(QVNotificationTest, AnObserversFailureIsReportedAndAPlainOneReachesThePoster) {
    const auto failing = [] { throw std::runtime_error("broken"); };
    bus.add(kCredits, note("after"));
    const Connection observer = bus.listen(kCredits, failing);
    bus.notify(kCredits);
    EXPECT_THAT(take(), ElementsAre("after"));
    EXPECT_THAT(takeFaults(), ElementsAre("broken"));

    bus.add(kCredits, failing);
    // The plain listener is the newest, so its exception leaves notify() before the older ones are
    // called.
    EXPECT_THROW(bus.notify(kCredits), std::runtime_error);
    EXPECT_THAT(take(), IsEmpty());
}

}  // namespace
}  // namespace qv
