#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/driver/Driver.hpp"
#include "support/TemporaryFolder.hpp"

namespace support {

/// The whole game, launched on an empty data folder and played through the driver. A step that
/// cannot be taken ends the test and tells what was on the screen. The test fails if it leaves a
/// fault that it has not taken.
///
/// A "name" is a frame's name in its sheet, a picture's file, or the whole of a text.
class PlayTest : public testing::Test {
protected:
    static constexpr engine::Seconds kPatience{20};

    void SetUp() override { launch(); }
    void TearDown() override { quit(); }

    /// Runs at every launch, when the device is ready and the game is about to start.
    virtual void beforeLaunch() {}

    /// Quits, then starts afresh on the same data folder after a time away. A launch that is
    /// refused throws, and leaves no game running.
    void relaunch(engine::Seconds away = {});

    /// Relaunches on a screen of that many pixels.
    void useScreen(int width, int height);

    /// For the back key, dialogs, single fingers, the wall clock and the rest.
    desktop::Driver& driver() { return driver_.value(); }

    void wait(engine::Millis time) { driver().wait(time); }

    /// Steps until something holds; `what` names it for the failure.
    void waitUntil(const std::function<bool()>& holds, std::string_view what,
                   engine::Millis patience = kPatience);

    /// Steps until the name is visible, and gives its place.
    engine::Bounds waitFor(std::string_view name, engine::Millis patience = kPatience);

    /// Steps until a screen is on top of the stack, and then for the time it takes to open.
    void waitForScreen(std::string_view screen, engine::Millis opening = engine::Seconds{1});

    /// Waits for the name, and taps the middle of the topmost thing that has it.
    void tap(std::string_view name);
    void tapAt(double x, double y) { driver().tap({x, y}); }

    /// Down, that many even moves a step apart, and up.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 5);

    /// The places of all that is visible under a name, in drawing order.
    std::vector<engine::Bounds> findAll(std::string_view name);
    bool sees(std::string_view name) { return !findAll(name).empty(); }

    std::vector<std::string> texts() { return visible(engine::Description::Kind::text); }
    std::vector<std::string> frames() { return visible(engine::Description::Kind::frame); }
    std::vector<std::string> screens() { return driver().screens(); }

    /// Empty when the stack is.
    std::string topScreen();

    /// Draws a frame into "screenshots/NAME.png" beside the test program.
    void screenshot(const std::string& name);

    /// The faults since the last call.
    std::vector<std::string> takeFaults();

    /// The journal since the last call, as "service.call".
    std::vector<std::string> takeCalls();

    /// The analytics event hits in the journal since the last call, each as the JSON text of its
    /// action, category, label and value.
    std::vector<std::string> takeHits();

    TemporaryFolder dataFolder;

    /// Change them in the fixture's constructor, or in the test before `relaunch`.
    desktop::DriverOptions options{{.dataFolder = dataFolder.path()}};

    std::vector<std::string> console;

private:
    void launch();
    void quit();
    std::vector<std::string> visible(engine::Description::Kind kind);

    std::optional<desktop::Driver> driver_;
    std::size_t faultsTaken_ = 0;
};

}  // namespace support
