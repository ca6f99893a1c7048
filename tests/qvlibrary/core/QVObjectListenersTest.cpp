/*
 * Asks an event about its listeners: a function is found by its identity, and a disconnected one
 * no longer counts.
 */
#include <gtest/gtest.h>

#include "qvlibrary/core/QVObjectListeners.hpp"

namespace qv {
namespace {

void first(int) {}
void second(int) {}

TEST(QVObjectListenersTest, SeesOnlyTheListenersThatAreConnected) {
    Event<int> event;
    EXPECT_FALSE(hasListenerForEvent(event));
    event.add(first);
    event.add([](int) {});
    event.listen(second).disconnect();
    EXPECT_TRUE(hasListenerForEvent(event));
    // The function first and the lambda remain.
    EXPECT_EQ(getListenersForEvent(event).size(), 2U);
    EXPECT_TRUE(isListenerOnObject(event, first));
    EXPECT_FALSE(isListenerOnObject(event, second));
}

}  // namespace
}  // namespace qv
