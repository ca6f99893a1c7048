/*
 * Checks that an event copes with listeners that disconnect, add others, throw or destroy the
 * event while it is being sent.
 */
#include "engine/base/Event.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using EventTest = support::EngineTest;

TEST_F(EventTest, ListenersMayComeAndGoWhileItIsSent) {
    Event<> event;
    std::string heard;
    Connection first;
    Connection second;
    // Forty characters are more than strings usually store in place, so the name lives on the
    // heap. If disconnecting destroyed the running listener at once, name[0] would read freed
    // memory.
    first = event.listen([&, name = std::string(40, 'a')] {
        first.disconnect();
        second.disconnect();
        event.add([&] { heard += 'd'; });
        heard += name[0];
    });
    second = event.listen([&] { heard += 'b'; });
    event.add([&] { heard += 'c'; });

    event.emit();
    event.emit();
    // The first sending gives "ac": the second listener is cut off before its turn, and the one
    // just added waits. The next sending gives "cd".
    EXPECT_EQ(heard, "accd");
    EXPECT_EQ(Runtime::current().census()->listeners, 2);
}

TEST_F(EventTest, AListenerMayDestroyItsEventAndAHandleMayOutliveIt) {
    auto event = std::make_unique<Event<>>();
    const Connection handle = event->listen([&] { event.reset(); });
    event->add([] { ADD_FAILURE(); });
    event->emit();
    EXPECT_EQ(Runtime::current().census()->listeners, 0);
}

TEST_F(EventTest, EveryListenerHearsItWhetherOthersHandleOrThrow) {
    HandledEvent<int> event;
    int heard = 0;
    event.add([](int number) { return number > 0; });
    event.add([](int) -> bool { throw std::runtime_error("oops"); });
    // Counts the call but always answers false, so only the first listener can make emit return
    // true.
    event.add([&](int) { return ++heard < 0; });

    EXPECT_TRUE(event.emit(1));
    EXPECT_FALSE(event.emit(0));
    EXPECT_EQ(heard, 2);
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("oops"), testing::_));
}

}  // namespace
}  // namespace engine
