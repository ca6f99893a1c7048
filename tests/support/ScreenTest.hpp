#pragma once

#include "game/screens/Routes.hpp"
#include "game/startup/GlobalContentStack.hpp"
#include "support/PlayTest.hpp"

namespace support {

/// The whole game, for the test of one screen: it is opened directly, and then played by touches.
class ScreenTest : public PlayTest {
protected:
    static qv::QVContentStack& stack() {
        return *engine::require<game::GlobalContentStack>().stack;
    }

    /// Waits until the loading screen has gone and the home screen takes touches.
    void reachHome() { waitForScreen("ContentHome"); }

    /// Pushes a content above whatever is there, and waits for it to open.
    void open(const qv::ContentConfig& content) {
        stack().pushContentAndStart(content);
        wait(engine::Seconds{1});
    }

    /// Runs `look` after a relaunch on each shape of screen, with the size as text for the name of
    /// a screenshot.
    void onEveryScreenSize(const std::function<void(const std::string& size)>& look) {
        for (const auto& [width, height] : {std::pair{640, 960}, {640, 1136}, {768, 1024}}) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(size);
            useScreen(width, height);
            look(size);
        }
    }
};

}  // namespace support
