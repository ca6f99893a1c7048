/*
 * Puts a started content stack over a ground rectangle and a back key listener that both set one
 * shared flag, so a test can ask whether input got past the stack. The ground and its listener are
 * installed before the stack starts. Each probe clears the flag before it sends its own input, so
 * an earlier tap or key cannot spoil the answer.
 */
#pragma once

#include "engine/display/Shapes.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {

/// A started stack over a ground that notices every touch and back key that gets through to it.
class ContentsFixture : public support::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        native = &require<support::FakeNative>();
        make<Rect>(160, 240, 400, 600)->touch.add([this](const TouchEvent&) {
            return reached_ = true;
        });
        groundBackKey_ = backKey().insertBackKeyListener([this] { reached_ = true; });
        stack = newStartedContentStack().get();
    }

    bool touchGetsThrough() {
        reached_ = false;
        support::tapAt({5, 470});
        return reached_;
    }

    bool backKeyGetsThrough() {
        reached_ = false;
        support::pressBack();
        return reached_;
    }

    static int liveNodes() { return Runtime::current().census()->nodes; }

    QVContentStack* stack = nullptr;
    support::FakeNative* native = nullptr;

private:
    Connection groundBackKey_;
    bool reached_ = false;
};

}  // namespace qv
